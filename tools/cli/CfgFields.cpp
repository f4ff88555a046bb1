/*
 * Lists the editable settings of a configuration image as key and value pairs, and supplies the
 * help text for those keys. CfgFields::Editable decides which fields appear and in what order.
 */
#include "CfgFields.h"

namespace torvane::cli {

Fields cfgFields(const CfgImage& cfg) {
    Fields fields;
    for (const CfgField& f : CfgFields::Editable) {
        const auto v = cfg.value(f);
        FieldValue value;
        // A switch holding 0 or 1 becomes a boolean. Any other number, say 7, is shown as it is,
        // so an unusual byte stays visible.
        if (v && f.isSwitch && *v <= 1)
            value = *v == 1;
        else if (v)
            value = numberValue(*v);
        fields.push_back({std::string(f.key), value});
    }
    return fields;
}

std::string_view cfgKeysHelp() {
    // The last field, music, is at byte 52, hence the 53 bytes named below.
    return R"(Keys of the settings file "State of War.cfg":
  shadow                shadow level (the game offers 0-5), byte 4
  mouse, hotkey         mouse and hotkey settings (the game offers 1-10), bytes 8 and 12
  width, height         screen resolution in pixels, 0-65535, bytes 16-17 and 20-21
  minimap, screen-shake, hardware-cursor, vblank    on or off, bytes 24-27 (hardware
                        cursor and vblank can make the game stutter or show a white screen)
  music-volume, sound-volume, fx-volume             0-255, bytes 32, 36, 40
  fx, sound, music      on or off, bytes 44, 48, 52
A file shorter than 53 bytes does not hold every field: the fields past its end show as
null and cannot be set. Every other byte is kept as it is.

FILE must be a settings file: from 50 bytes up to 65536 (64 KiB; every field lies in the first
53 bytes, so no settings file comes near it); a map or a larger file is refused.
)";
}

}  // namespace torvane::cli
