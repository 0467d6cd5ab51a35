// Holds one instance of a plain class: Create() makes a new one (replacing any
// earlier), Instance() returns it (null before Create), Destroy() clears it.
#pragma once

#include <memory>
#include <utility>

template <class T>
class Singleton {
public:
    template <class... Args>
    static T& Create(Args&&... args) {
        holder() = std::make_unique<T>(std::forward<Args>(args)...);
        return *holder();
    }
    static T* Instance() { return holder().get(); }
    static void Destroy() { holder().reset(); }

private:
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
