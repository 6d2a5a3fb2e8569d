#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <vector>

namespace Configs {

/// A `.txt` file under `content/`.
struct TextAsset final : Engine::Asset {
    std::string Text;

    void ReadFile(std::string bytes) override { Text = std::move(bytes); }
};

struct Notification {
    std::string Title;
    std::string Text;

    void Describe(Engine::Fields& fields);
};

/// The reminder of one game mode: how often it comes, and the texts it takes turns with.
struct NotificationData {
    /// One "title:text" a line.
    std::shared_ptr<TextAsset> NotificationTextAsset;
    int HourInterval = 0;
    int MinutesInterval = 0;
    std::vector<Notification> Notifications;

    void Describe(Engine::Fields& fields);
};

struct NotificationConfig final : Engine::Asset {
    /// By the name of the GameType.
    std::map<std::string, NotificationData> Settings;

    void Describe(Engine::Fields& fields) override;
    /// For authoring: rebuilds the notifications of every entry that has a text asset from that text.
    void Initialize();
};

} // namespace Configs
