/*
 * Keeps the newest entries in a deque, pushing and popping at the back and discarding from the
 * front.
 */
#pragma once

#include <deque>
#include <stdexcept>

namespace Inkvale::UiKit {

/// A stack that forgets its oldest entry once it is full.
template <class T>
class StackWithCapacity {
public:
    StackWithCapacity() = default;
    explicit StackWithCapacity(int depth) : stackDepth(depth) {}

    int Count() const { return static_cast<int>(stack.size()); }
    int Depth() const { return stackDepth; }

    void Push(T item) {
        // At depth 2 with A and B held, pushing C drops A and leaves B, C.
        if (Count() >= stackDepth) Drop();
        stack.push_back(std::move(item));
    }
    T Pop() {
        if (stack.empty()) throw std::out_of_range("The stack is empty");
        // Moved out first, because pop_back destroys the element.
        T item = std::move(stack.back());
        stack.pop_back();
        return item;
    }
    void Drop() {
        if (!stack.empty()) stack.pop_front();
    }
    /// Oldest first.
    const std::deque<T>& Items() const { return stack; }

private:
    std::deque<T> stack;
    int stackDepth = 50;
};

}  // namespace Inkvale::UiKit
