#pragma once

// Whether the studio sounds: the player's choice, remembered for the next start in his
// configuration folder ($XDG_CONFIG_HOME/vertigrad/vertigrad.conf), and --no-sound,
// which starts one run silent and leaves the choice as it is.
namespace SoundSetting {

// On until the player first switches it off.
bool remembered();
void remember(bool on);

void setStartSilent(bool silent);
bool startsSilent();

} // namespace SoundSetting
