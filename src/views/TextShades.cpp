/*
 * Ties the tag name "red" to kRed, in a table built on first use.
 */
#include "views/TextShades.h"

namespace TextShades {

const engine::TagShades& All() {
    static const engine::TagShades shades{{{"red", kRed}}};
    return shades;
}

}  // namespace TextShades
