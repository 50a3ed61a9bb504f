// The one instance behind a class's getInstance()/destroyInstance(): made on first use, destroyed on
// request so that a test starts from a fresh one. A class with a private constructor befriends
// SharedInstance<itself>.
#pragma once

#include <memory>

namespace engine {

template <typename T>
class SharedInstance {
public:
    static T* get() {
        auto& held = slot();
        if (!held) held.reset(new T());
        return held.get();
    }
    static void destroy() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace engine
