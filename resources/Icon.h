#pragma once
// The application icon 128, drawn at several sizes (PNG files beside this header).

#include <string_view>
#include <vector>

namespace quelmar::resources {

// The PNG images of the icon, smallest first.
const std::vector<std::string_view>& IconPngs();

}  // namespace quelmar::resources
