#pragma once

namespace UI {

/// The key under which the screen service files a text message.
enum class CanvasMessageType { NextLevel };

} // namespace UI
