#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// A static notification many screens listen to. Raising it with nobody
// listening does nothing, so callers never check first. Handlers are removed
// by the number Add gave them.
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    // Handlers added or removed while raising take effect from the next raise.
    void Invoke(Args... args) const {
        std::vector<Entry> now = handlers_;
        for (const Entry& e : now) e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace game
