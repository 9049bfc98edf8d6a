#pragma once
// Stand-in for stored progress: keeps the three values level play records, in memory.
#include <map>

class UserInfo {
public:
    static UserInfo& Instance() {
        static UserInfo info;
        return info;
    }
    int currentProfile = -1;
    int lastPlayingLevel = -1;
    int lastLetterGroup = -1;
    std::map<int, int> stars;

    void SetLevelStarsIfNewRecord(int levelIndex, int s) {
        auto it = stars.find(levelIndex);
        if (it == stars.end() || it->second < s) stars[levelIndex] = s;
    }
    void SetLastLetterGroup(int group) { lastLetterGroup = group; }
    void SetLastPlayingLevel(int index) { lastPlayingLevel = index; }
};
