#pragma once

namespace geometry {

// The icon of a message box.
enum class MessageIcon { Information, Warning };

} // namespace geometry
