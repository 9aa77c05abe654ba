// The module's one setting: the device's write-lock release code, the value
// that pre_write_upload_variables assigns to phys_write_locking and writes to
// the device so that a whole-device write is not refused.
//
// The code is 2457, the value that releases the write lock of the device's
// profile.  The environment variable DTM_WRITE_LOCK_RELEASE_CODE replaces it;
// the calculation object reads the setting once, in Init.  A set value must
// be four ASCII digits from 1000 to 9999, nothing else (no blanks, no sign):
// any other value makes the setting invalid, and the method that needs it then
// reports that and does not run.
#pragma once

#include <optional>

inline constexpr int kDefaultWriteLockReleaseCode = 2457;
inline constexpr char kWriteLockReleaseCodeVariable[] = "DTM_WRITE_LOCK_RELEASE_CODE";

// The code that a setting's text gives: the default for no text (null),
// nothing for an invalid text.
std::optional<int> parseWriteLockReleaseCode(const char* text);

// The setting as the environment gives it now.
std::optional<int> writeLockReleaseCodeSetting();
