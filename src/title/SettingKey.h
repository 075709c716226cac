#pragma once

#include <string>
#include <string_view>

namespace quindle {

// The key of a title-screen setting: the progress file's name, a full stop, and the owning
// class's identifier ("Quindle.SoundButton.IsSoundOff").
std::string SettingKey(std::string_view identifier);

}  // namespace quindle
