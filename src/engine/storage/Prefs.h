#pragma once

#include <string>
#include <string_view>

/// The preference store: integers, reals and texts by key, kept in `prefs.db`. A value that is missing or of another
/// type reads as the default. Changes reach the disk on Save, on losing focus and on quit, all or none of them.
namespace Engine::Prefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A failed write is logged, leaves the old save whole, and is tried again by the next Save.
void Save();

/// Reads the store in `directory`, making both if need be. An unreadable file is moved aside, and what could be read
/// of it is kept. Until this is called the store lives in memory only. Called by the runtime.
void Open(const std::string& directory);

} // namespace Engine::Prefs
