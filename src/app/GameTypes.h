#pragma once

namespace App {

/// Makes every component, asset and record of the game known to content. Call it once the runtime exists.
void RegisterGameTypes();

} // namespace App
