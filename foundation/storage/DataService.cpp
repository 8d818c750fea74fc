/*
 * Passes keyed reads and writes through to the player preferences, converting the kinds they are
 * not asked to hold directly. 64-bit integers travel as decimal text and come back through
 * ParseLong, while booleans travel as integers. A setter only hands its value over, so a caller
 * that needs it on disk must follow with Save or SaveAsync. ReportUnreadable serves the record
 * templates of the interface, which call it when stored text fails to parse.
 */
#include "foundation/storage/DataService.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

namespace tindrel {

namespace {

constexpr std::string_view kTag = "DataService";

int64_t ParseLong(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // Both checks are needed: "12abc" parses as 12 without an error but stops before the end, and
    // a number too large for 64 bits sets the error code. Empty text, a leading space or a leading
    // plus sign also gives 0.
    if (result.ec != std::errc() || result.ptr != end) return 0;
    return value;
}

}  // namespace

void IDataService::ReportUnreadable(std::string_view key, const std::exception& error) {
    core::Log::Warning(kTag, std::string("Stored record under \"").append(key).append("\" is unreadable and is treated as absent: ").append(error.what()));
}

DataService::DataService(std::shared_ptr<prefs::IPlayerPrefs> prefs) : _prefs(std::move(prefs)) {}

std::string DataService::GetString(std::string_view key) { return _prefs->GetString(key); }

std::string DataService::GetString(std::string_view key, std::string_view defaultValue) {
    return _prefs->GetString(key, defaultValue);
}

void DataService::SetString(std::string_view key, std::string_view value) { _prefs->SetString(key, value); }

// Overrides the run-at-once form of the interface. The closure may run after this call returns and
// on another thread, so it must own whatever it captures.
void DataService::SetStringLater(std::string_view key, std::function<std::string()> encode) {
    _prefs->SetStringLater(key, std::move(encode));
}

int32_t DataService::GetInt(std::string_view key) { return _prefs->GetInt(key); }

int32_t DataService::GetInt(std::string_view key, int32_t defaultValue) { return _prefs->GetInt(key, defaultValue); }

void DataService::SetInt(std::string_view key, int32_t value) { _prefs->SetInt(key, value); }

int64_t DataService::GetLong(std::string_view key) { return ParseLong(_prefs->GetString(key)); }

int64_t DataService::GetLong(std::string_view key, int64_t defaultValue) {
    // Absence has to be tested before parsing, because ParseLong returns 0 both for a stored "0"
    // and for bad text.
    if (!_prefs->HasKey(key)) return defaultValue;
    return ParseLong(_prefs->GetString(key));
}

void DataService::SetLong(std::string_view key, int64_t value) { _prefs->SetString(key, std::to_string(value)); }

float DataService::GetFloat(std::string_view key) { return _prefs->GetFloat(key); }

float DataService::GetFloat(std::string_view key, float defaultValue) { return _prefs->GetFloat(key, defaultValue); }

void DataService::SetFloat(std::string_view key, float value) { _prefs->SetFloat(key, value); }

bool DataService::GetBool(std::string_view key) { return _prefs->GetInt(key) == 1; }

bool DataService::GetBool(std::string_view key, bool defaultValue) {
    // The default goes in as 1 or 0 so that one comparison serves both cases. A stored 2 reads as
    // false even when the default is true.
    return _prefs->GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DataService::SetBool(std::string_view key, bool value) { _prefs->SetInt(key, value ? 1 : 0); }

bool DataService::Has(std::string_view key) { return _prefs->HasKey(key); }

void DataService::Delete(std::string_view key) { _prefs->DeleteKey(key); }

bool DataService::Save() { return _prefs->Save(); }

void DataService::SaveAsync(std::function<void(bool stored)> onSaved) { _prefs->SaveAsync(std::move(onSaved)); }

// Reads go to the preferences on every call, so there is nothing to fetch here and values already
// set are left alone.
void DataService::Load() { core::Log::Info(kTag, "Load"); }

void DataService::Clear() { _prefs->DeleteAll(); }

}  // namespace tindrel
