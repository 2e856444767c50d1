#pragma once

#include <memory>

namespace engine {

// Common base of scene objects and components: carries the lifetime token that
// handles (Ref) watch, so a handle reads empty once its target is destroyed.
class Object {
public:
    Object() : token_(std::make_shared<char>(0)) {}
    // A copy is a new object with a lifetime of its own.
    Object(const Object&) : token_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> Token() const { return token_; }

protected:
    // Ends the lifetime early: every handle reads empty from now on.
    void ExpireHandles() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
