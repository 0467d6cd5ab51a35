/*
 * Maps a prop type to its global stock counter, by reference, so callers change the count itself.
 */
#include "board/Props.h"

#include "host/T.h"

int& PropStock(PropType type) {
    switch (type) {
        case PropType::Shuffle: return T::exchangeStar;
        case PropType::Colour: return T::changeColor;
        case PropType::Hammer: return T::deleteStar;
        case PropType::Bomb: return T::zdstar;
    }
    return T::exchangeStar;
}
