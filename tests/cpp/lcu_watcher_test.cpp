// The watcher's comparison form of a session and its reading of the player's name.
#include <gtest/gtest.h>

#include "lcu/watcher.h"

TEST(NormalizeSession, ComparisonForm) {
    struct Case {
        const char* name;
        std::optional<std::string> raw, want;
    } cases[] = {
        {"none", std::nullopt, std::nullopt},
        {"members sorted at every depth, compact", R"({ "b": 1, "a": {"z": [ {"y":1,"x":2} ], "c": null} })",
         R"({"a":{"c":null,"z":[{"x":2,"y":1}]},"b":1})"},
        {"timer's moving members dropped", R"({"timer":{"phase":"BAN_PICK","adjustedTimeLeftInPhase":5,"internalNowInEpochMs":9,"isInfinite":false}})",
         R"({"timer":{"isInfinite":false,"phase":"BAN_PICK"}})"},
        {"only inside the timer", R"({"adjustedTimeLeftInPhase":5,"x":{"internalNowInEpochMs":9}})",
         R"({"adjustedTimeLeftInPhase":5,"x":{"internalNowInEpochMs":9}})"},
        {"timer that is not an object", R"({"timer":7})", R"({"timer":7})"},
        {"not JSON: unchanged", "not json {", "not json {"},
        {"not an object: unchanged", "[3, 1]", "[3, 1]"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lcu::normalizeSession(c.raw), c.want) << c.name;
}

TEST(SummonerName, FromTheCurrentSummoner) {
    struct Case {
        const char* body;
        const char* want;
    } cases[] = {
        {R"({"displayName":"Old","gameName":"Faker","tagLine":"KR1"})", "Faker#KR1"},
        {R"({"GAMENAME":"Caps","TagLine":"EUW"})", "Caps#EUW"},
        {R"({"gameName":"NoTag"})", "NoTag#"},
        {R"({"gameName":"","tagLine":"X","displayName":"Shown"})", "Shown"},
        {R"({"displayName":"","gameName":""})", ""},
        {R"({"gameName":42,"displayName":"Typed"})", "Typed"},
        {"[]", ""},
        {"oops", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lcu::summonerName(c.body), c.want) << c.body;
}
