#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace kickvolt {

enum KeyType : int { KeyInt, KeyFloat, KeyDouble, KeyString, KeyBool };

/// One stored key and its value at one moment. `type` says which field holds it.
struct s_CloudKey {
    KeyType type = KeyInt;
    std::string key{};
    int intValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    std::string stringValue{};
};

/// Tells the title screen that a cloud load has finished, and keeps lists of keys for an activity that saves
/// them one by one.
class CloudKeyManager {
public:
    static CloudKeyManager& getInstance();
    static void releaseInstance();

    std::vector<s_CloudKey> saveList;
    std::vector<s_CloudKey> freeList;
    /// Set until the title screen has restarted the game on the loaded progress.
    bool isLoadEnd = false;

    void LoadEnd() { isLoadEnd = true; }

    /// Both append the key with its present value.
    void SaveData(std::string_view key, KeyType type);
    void SaveFreeData(std::string_view key, KeyType type);
    /// Both clear the values and keep the keys.
    void ResetData();
    void ResetFreeData();

    // Each writes one value into the store.
    static void LoadInt(std::string_view key, int value);
    static void LoadFloat(std::string_view key, float value);
    static void LoadDouble(std::string_view key, double value);
    static void LoadString(std::string_view key, std::string value);
    static void LoadBoolen(std::string_view key, bool value);
};

} // namespace kickvolt
