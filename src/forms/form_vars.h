#pragma once
// Instance variable slots that the shared reactions of every form use. A form kind names its
// own further slots from kFormVarFirstFree on.

namespace ritmo {

inline constexpr int kVarKey = 0;           // `key`: the button as the last orb reaction read it
inline constexpr int kFormVarFirstFree = 1;

}  // namespace ritmo
