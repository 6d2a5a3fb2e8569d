#pragma once

namespace Crusher {

/// The size class of a stickman.
enum class EnemyType { Small, Medium, Big };

} // namespace Crusher
