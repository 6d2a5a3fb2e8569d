#pragma once

namespace Snake {

/// A one-shot reaction of a snake. What it starts belongs to the snake, so it may be dropped right after Behave.
class ISnakeBehaviour {
public:
    virtual ~ISnakeBehaviour() = default;

    virtual void Initialize() {}
    virtual void Behave() = 0;
};

} // namespace Snake
