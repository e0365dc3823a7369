// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core is read bottom-up: a newcomer starts at a file that includes
// nothing of ours and climbs. An include cycle between two files (a header
// or its source reaching the other's) breaks that, and so does a layer of
// the plan reaching a layer above it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = PORTCALC_SOURCE_DIR;

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of ours: its stem ("plan" for plan.h and plan.cpp) and the folder
// it lies in.
struct Room {
    std::string layer;
    std::set<std::string> includes;  // stems of ours
};

// Every file under `folder`, keyed by stem; an include of a header the
// folder does not hold (the standard library, another folder) is left out.
std::map<std::string, Room> RoomsOf(const fs::path& folder)
{
    std::map<std::string, Room> rooms;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".h" || path.extension() == ".cpp") {
            const fs::path relative = fs::relative(path.parent_path(), folder);
            rooms[path.stem().string()].layer = relative == "." ? std::string() : relative.string();
        }
    }
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)\.h")re");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") {
            continue;
        }
        std::istringstream lines(Read(path));
        std::string line;
        std::smatch match;
        while (std::getline(lines, line)) {
            if (std::regex_search(line, match, include)) {
                const std::string stem = fs::path(match[1].str()).filename().string();
                if (stem != path.stem().string() && rooms.count(stem) != 0) {
                    rooms[path.stem().string()].includes.insert(stem);
                }
            }
        }
    }
    return rooms;
}

// A cycle through the rooms as "a → b → a", or empty where there is none.
std::string CycleIn(const std::map<std::string, Room>& rooms)
{
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& stem) {
        marks[stem] = Mark::OnPath;
        path.push_back(stem);
        for (const std::string& next : rooms.at(stem).includes) {
            if (marks[next] == Mark::OnPath) {
                auto from = std::find(path.begin(), path.end(), next);
                for (; from != path.end(); ++from) {
                    found += *from + " → ";
                }
                found += next;
                return true;
            }
            if (marks[next] == Mark::Unseen && visit(next)) {
                return true;
            }
        }
        path.pop_back();
        marks[stem] = Mark::Done;
        return false;
    };
    for (const auto& [stem, room] : rooms) {
        if (marks[stem] == Mark::Unseen && visit(stem)) {
            return found;
        }
    }
    return {};
}

// The plan's layers from the bottom, as its build lists them.
std::vector<std::string> PlanLayers()
{
    std::vector<std::string> layers;
    std::istringstream lines(Read(kSource / "plan" / "CMakeLists.txt"));
    std::string line;
    static const std::regex layer(R"(^portcalc_plan_layer\((\w+)\s)");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, layer)) {
            layers.push_back(match[1].str());
        }
    }
    return layers;
}

TEST(CoreLayers, NoCoreFolderHasAnIncludeCycleBetweenItsFiles)
{
    for (const char* folder : {"calc", "plan", "regional"}) {
        const auto rooms = RoomsOf(kSource / folder);
        ASSERT_GT(rooms.size(), 3u) << folder;
        EXPECT_EQ(CycleIn(rooms), "") << folder;
    }
}

TEST(CoreLayers, EveryFileOfThePlanLiesInALayerAndReadsOnlyItsOwnAndThoseBelow)
{
    const std::vector<std::string> layers = PlanLayers();
    ASSERT_GE(layers.size(), 8u);
    std::map<std::string, std::size_t> height;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        height[layers[i]] = i;
    }
    const auto rooms = RoomsOf(kSource / "plan");
    for (const auto& [stem, room] : rooms) {
        ASSERT_EQ(height.count(room.layer), 1u) << stem << " lies in '" << room.layer << "', no layer of the build";
        for (const std::string& included : room.includes) {
            EXPECT_LE(height.at(rooms.at(included).layer), height.at(room.layer))
                << stem << " (" << room.layer << ") reaches up to " << included << " ("
                << rooms.at(included).layer << ")";
        }
    }
}

// The walk itself, on a fixture: a cycle through three files is found
// and named, and a diamond is none.
TEST(CoreLayers, ACycleIsFoundAndADiamondIsNot)
{
    std::map<std::string, Room> cycle{{"a", {"", {"b"}}}, {"b", {"", {"c"}}}, {"c", {"", {"a"}}}};
    EXPECT_EQ(CycleIn(cycle), "a → b → c → a");
    std::map<std::string, Room> diamond{{"a", {"", {"b", "c"}}}, {"b", {"", {"d"}}}, {"c", {"", {"d"}}}, {"d", {}}};
    EXPECT_EQ(CycleIn(diamond), "");
}

}  // namespace
