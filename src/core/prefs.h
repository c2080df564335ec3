#pragma once

#include <string>

// The game's ten keys in the preference store. An absent one reads as "" or 0.
class Prefs {
public:
    Prefs() = delete;

    struct Key {
        static constexpr const char* Inited = "Inited";
        static constexpr const char* LevelStatePrefs = "LevelStatePrefs";
        static constexpr const char* QianDaoInfo = "QianDaoInfo";
        static constexpr const char* QianDaoLastTime = "QianDaoLastTime";
        static constexpr const char* ApkOpenDayCount = "ApkOpenDayCount";
        static constexpr const char* isNewUserGiftGet = "isNewUserGiftGet";
        static constexpr const char* PlayerData = "PlayerData";
        static constexpr const char* TaskInfoPrefs = "TaskInfoPrefs";
        static constexpr const char* IsRemovedAds = "IsRemovedAds";
        static constexpr const char* IsFirstOpenGame = "IsFirstOpenGame";
    };

    // "Inited" once the first run has set the store up.
    static std::string Inited() { return text(Key::Inited); }
    static void setInited(const std::string& value) { set(Key::Inited, value); }

    // The level states, as JSON.
    static std::string LevelStatePrefs() { return text(Key::LevelStatePrefs); }
    static void setLevelStatePrefs(const std::string& value) { set(Key::LevelStatePrefs, value); }

    // The sign-in days, as JSON.
    static std::string QianDaoInfo() { return text(Key::QianDaoInfo); }
    static void setQianDaoInfo(const std::string& value) { set(Key::QianDaoInfo, value); }

    // The last sign-in, in decimal seconds as UnixTimeUtil counts them.
    static std::string QianDaoLastTime() { return text(Key::QianDaoLastTime); }
    static void setQianDaoLastTime(const std::string& value) { set(Key::QianDaoLastTime, value); }

    // How many launches found a new sign-in day.
    static int ApkOpenDayCount() { return number(Key::ApkOpenDayCount); }
    static void setApkOpenDayCount(int value) { set(Key::ApkOpenDayCount, value); }

    // 1 once the new-user gift was claimed.
    static int isNewUserGiftGet() { return number(Key::isNewUserGiftGet); }
    static void setIsNewUserGiftGet(int value) { set(Key::isNewUserGiftGet, value); }

    // The wallet, as JSON.
    static std::string PlayerData() { return text(Key::PlayerData); }
    static void setPlayerData(const std::string& value) { set(Key::PlayerData, value); }

    // The task states, as JSON.
    static std::string TaskInfoPrefs() { return text(Key::TaskInfoPrefs); }
    static void setTaskInfoPrefs(const std::string& value) { set(Key::TaskInfoPrefs, value); }

    // These two hold "true" or "false"; absent is neither.
    static std::string IsRemovedAds() { return text(Key::IsRemovedAds); }
    static void setIsRemovedAds(const std::string& value) { set(Key::IsRemovedAds, value); }
    static std::string IsFirstOpenGame() { return text(Key::IsFirstOpenGame); }
    static void setIsFirstOpenGame(const std::string& value) { set(Key::IsFirstOpenGame, value); }

private:
    static std::string text(const char* key);
    static int number(const char* key);
    static void set(const char* key, const std::string& value);
    static void set(const char* key, int value);
};
