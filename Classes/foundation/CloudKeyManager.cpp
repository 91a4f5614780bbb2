/*
 * Copies stored keys and their values into two lists of typed records, and writes single values
 * back to the store. SaveData and SaveFreeData read the store at the moment of the call, while the
 * Load functions write to it directly and leave both lists untouched.
 */
#include "foundation/CloudKeyManager.h"

#include "engine/Services.h"
#include "engine/Store.h"

namespace kickvolt {

namespace {

// Fills only the field that the type names; the others keep their defaults. The caller has to name
// the type that the key is stored with.
s_CloudKey recordOf(std::string_view key, KeyType type) {
    s_CloudKey record{type, std::string(key)};
    switch (type) {
    case KeyInt: record.intValue = store().get<int>(key); break;
    case KeyFloat: record.floatValue = store().get<float>(key); break;
    case KeyDouble: record.doubleValue = store().get<double>(key); break;
    case KeyString: record.stringValue = store().get<std::string>(key); break;
    case KeyBool: record.boolValue = store().get<bool>(key); break;
    }
    return record;
}

void clearValues(std::vector<s_CloudKey>& records) {
    // Assigning a fresh record built from the type and key puts every value back to its default,
    // while the number and order of the records stay.
    for (s_CloudKey& record : records) record = {record.type, record.key};
}

} // namespace

CloudKeyManager& CloudKeyManager::getInstance() {
    return services().get<CloudKeyManager>();
}

void CloudKeyManager::releaseInstance() {
    services().release<CloudKeyManager>();
}

void CloudKeyManager::SaveData(std::string_view key, KeyType type) {
    // A snapshot: later changes in the store do not reach it, and saving a key twice gives two
    // records.
    saveList.push_back(recordOf(key, type));
}

void CloudKeyManager::SaveFreeData(std::string_view key, KeyType type) {
    freeList.push_back(recordOf(key, type));
}

void CloudKeyManager::ResetData() {
    clearValues(saveList);
}

void CloudKeyManager::ResetFreeData() {
    clearValues(freeList);
}

void CloudKeyManager::LoadInt(std::string_view key, int value) {
    store().set(key, value);
}

void CloudKeyManager::LoadFloat(std::string_view key, float value) {
    store().set(key, value);
}

void CloudKeyManager::LoadDouble(std::string_view key, double value) {
    store().set(key, value);
}

void CloudKeyManager::LoadString(std::string_view key, std::string value) {
    store().set(key, std::move(value));
}

void CloudKeyManager::LoadBoolen(std::string_view key, bool value) {
    store().set(key, value);
}

} // namespace kickvolt
