// The command table checked against the object table and against the facts
// that the device's parameter map states about itself (counts, masks,
// indexes, the rule of the linearisation points).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandTable.h"

namespace {

// The block identifiers that command rows name.
constexpr int kPhysical = 41, kFunction = 193, kTransducer = 311;

std::string nameOf(int id) { return kObjectTable[id].name; }

// Reference items only, in item order with repeats.
std::vector<int> referencedVariables(const DDCommandRow& row) {
    std::vector<int> ids;
    for (int i = 0; i < row.itemCount; ++i)
        if (row.items[i].kind == DD_ITEM_REFERENCE) ids.push_back(row.items[i].value);
    return ids;
}

// Value and mask of every item, the constant included, so that two rows can be compared item by
// item.
std::vector<std::pair<int, long>> itemsOf(const DDCommandRow& row) {
    std::vector<std::pair<int, long>> items;
    for (int i = 0; i < row.itemCount; ++i) items.emplace_back(row.items[i].value, row.items[i].mask);
    return items;
}

TEST(CommandTable, HasExactlyOneRowForEveryCommandOfTheObjectTable) {
    int commands = 0;
    // Every identifier must have a row exactly when the object is a command; findRow answers
    // nullptr for 0 and for 862, just past the last command.
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        const DDCommandRow* row = ddcmd::findRow(id);
        if (kObjectTable[id].kind == DD_KIND_COMMAND) {
            ++commands;
            ASSERT_NE(row, nullptr) << nameOf(id);
            EXPECT_EQ(row->id, id);
        } else {
            EXPECT_EQ(row, nullptr) << nameOf(id) << " is no command";
        }
    }
    EXPECT_EQ(commands, 266);
    EXPECT_EQ(DD_COMMAND_COUNT, 266);
    EXPECT_EQ(kCommandTable[0].id, 2);
    EXPECT_EQ(kCommandTable[DD_COMMAND_COUNT - 1].id, 861);
    EXPECT_EQ(ddcmd::findRow(0), nullptr);
    EXPECT_EQ(ddcmd::findRow(862), nullptr);
}

// Each row is a read or a write, and its name prefix must agree; 162 + 104 = 266.
TEST(CommandTable, OperationFollowsTheName) {
    int reads = 0, writes = 0;
    for (const DDCommandRow& row : kCommandTable) {
        const std::string name = nameOf(row.id);
        if (row.operation == DD_OPERATION_READ) {
            ++reads;
            EXPECT_EQ(name.rfind("read_", 0), 0u) << name;
        } else {
            ++writes;
            EXPECT_EQ(row.operation, DD_OPERATION_WRITE) << name;
            EXPECT_EQ(name.rfind("write_", 0), 0u) << name;
        }
    }
    EXPECT_EQ(reads, 162);
    EXPECT_EQ(writes, 104);
}

TEST(CommandTable, ItemsAreVariablesOrTheOneConstant) {
    int items = 0, references = 0, whole = 0, quality = 0, limit = 0;
    std::set<int> distinct;
    std::vector<int> withConstant;
    for (const DDCommandRow& row : kCommandTable) {
        // Each row has between 1 and 12 items.
        ASSERT_GE(row.itemCount, 1) << nameOf(row.id);
        ASSERT_LE(row.itemCount, 12) << nameOf(row.id);
        for (int i = 0; i < row.itemCount; ++i) {
            const DDCommandItem& item = row.items[i];
            ++items;
            // The only constant is the value 1 without a mask.
            if (item.kind == DD_ITEM_CONSTANT) {
                withConstant.push_back(row.id);
                EXPECT_EQ(item.value, 1);
                EXPECT_EQ(item.mask, 0);
                continue;
            }
            ASSERT_EQ(item.kind, DD_ITEM_REFERENCE);
            ASSERT_GE(item.value, 1);
            ASSERT_LE(item.value, DD_OBJECT_COUNT);
            EXPECT_EQ(kObjectTable[item.value].kind, DD_KIND_VARIABLE)
                << nameOf(row.id) << " item " << i << ": " << nameOf(item.value);
            ++references;
            distinct.insert(item.value);
            // 0 masks nothing; 0xFC and 0x03 are the two parts of a status byte; any other mask
            // fails.
            if (item.mask == 0) ++whole;
            else if (item.mask == 0xFC) ++quality;
            else if (item.mask == 0x03) ++limit;
            else ADD_FAILURE() << nameOf(row.id) << " has mask " << item.mask;
        }
    }
    // 446 items are 445 references plus the one constant, and 429 + 8 + 8 = 445.
    EXPECT_EQ(items, 446);
    EXPECT_EQ(references, 445);
    EXPECT_EQ(distinct.size(), 290u);
    EXPECT_EQ(whole, 429);
    EXPECT_EQ(quality, 8);
    EXPECT_EQ(limit, 8);
    EXPECT_EQ(withConstant, std::vector<int>{141});
    EXPECT_EQ(nameOf(141), "write_phys_pa_set_unit_to_bus");
}

// A status byte is divided between a quality item (upper six bits) and the
// limit item right after it (lower two bits), both one-byte enumerations.
TEST(CommandTable, MaskedItemsComeAsQualityThenLimitPairs) {
    int pairs = 0;
    for (const DDCommandRow& row : kCommandTable) {
        for (int i = 0; i < row.itemCount; ++i) {
            const DDCommandItem& item = row.items[i];
            // A limit item needs a quality item just before it, and a quality item needs a limit
            // item right after it, so neither half can stand alone.
            if (item.mask == 0x03) {
                ASSERT_GT(i, 0) << nameOf(row.id);
                EXPECT_EQ(row.items[i - 1].mask, 0xFC) << nameOf(row.id);
            }
            if (item.mask != 0xFC) continue;
            ++pairs;
            ASSERT_LT(i + 1, row.itemCount) << nameOf(row.id);
            EXPECT_EQ(row.items[i + 1].mask, 0x03) << nameOf(row.id);
            EXPECT_EQ(kObjectTable[item.value].type, DD_TYPE_ENUMERATED) << nameOf(item.value);
            EXPECT_EQ(kObjectTable[row.items[i + 1].value].type, DD_TYPE_ENUMERATED) << nameOf(row.items[i + 1].value);
        }
    }
    EXPECT_EQ(pairs, 8);
}

TEST(CommandTable, CountsByBlockAndByItemNumber) {
    // Reads and writes for each block, and how many rows have each item count.
    std::map<int, std::pair<int, int>> byBlock;  // block -> reads, writes
    std::map<int, int> readSizes, writeSizes;
    for (const DDCommandRow& row : kCommandTable) {
        auto& counts = byBlock[row.block];
        if (row.isRead()) {
            ++counts.first;
            ++readSizes[row.itemCount];
        } else {
            ++counts.second;
            ++writeSizes[row.itemCount];
        }
    }
    const std::map<int, std::pair<int, int>> expectedBlocks{
        {kPhysical, {40, 14}}, {kFunction, {29, 20}}, {kTransducer, {93, 70}}};
    // 40 + 14 + 29 + 20 + 93 + 70 = 266.
    EXPECT_EQ(byBlock, expectedBlocks);
    // The read sizes add up to 162 rows and the write sizes to 104.
    EXPECT_EQ(readSizes, (std::map<int, int>{{1, 105}, {2, 33}, {3, 7}, {4, 8}, {5, 4}, {7, 1}, {12, 4}}));
    EXPECT_EQ(writeSizes, (std::map<int, int>{{1, 68}, {2, 32}, {3, 1}, {4, 3}}));
}

// Each stretch of identifiers belongs to one block; the blocks are named
// once for each stretch, so a row copied into the wrong stretch shows here.
TEST(CommandTable, EveryRowNamesTheBlockOfItsIdentifierRange) {
    struct Range {
        int first, last, block, rows;
    };
    // The row counts add up to 266: physical 5 + 35 + 13 + 1 = 54, function 4 + 18 + 27 = 49,
    // transducer 70 + 30 + 61 + 2 = 163.
    const Range ranges[] = {
        {2, 36, kPhysical, 5},         {82, 116, kPhysical, 35},       {128, 141, kPhysical, 13},
        {204, 208, kFunction, 4},      {260, 277, kFunction, 18},      {280, 307, kFunction, 27},
        {399, 468, kTransducer, 70},   {486, 515, kTransducer, 30},    {584, 644, kTransducer, 61},
        {825, 828, kTransducer, 2},    {861, 861, kPhysical, 1},
    };
    int covered = 0;
    for (const Range& range : ranges) {
        int rows = 0;
        for (const DDCommandRow& row : kCommandTable) {
            if (row.id < range.first || row.id > range.last) continue;
            ++rows;
            EXPECT_EQ(row.block, range.block) << nameOf(row.id);
        }
        EXPECT_EQ(rows, range.rows) << range.first << ".." << range.last;
        covered += rows;
    }
    // The ranges do not overlap, so a total equal to the row count puts every row in exactly one
    // range.
    EXPECT_EQ(covered, DD_COMMAND_COUNT);
}

// Both ends are included, so range(54, 54) is the single index 54.
std::set<long> range(long first, long last) {
    std::set<long> s;
    for (long i = first; i <= last; ++i) s.insert(i);
    return s;
}
std::set<long> operator+(std::set<long> a, const std::set<long>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(CommandTable, RelativeIndexesInUse) {
    std::map<int, std::set<long>> used;
    for (const DDCommandRow& row : kCommandTable) used[row.block].insert(row.index);
    EXPECT_EQ(used[kPhysical], range(0, 22) + range(24, 25) + range(38, 39) + range(43, 48) + range(54, 54));
    EXPECT_EQ(used[kFunction],
              range(0, 8) + range(10, 14) + range(16, 19) + (std::set<long>{21, 23, 25, 27}) + range(30, 35));
    EXPECT_EQ(used[kTransducer], range(0, 42) + range(58, 74));
}

// A parameter is read and written with the same items, except where several
// commands divide or copy it in different ways.
TEST(CommandTable, SharedParametersAreTheStatedOnes) {
    // Rows are grouped by parameter, meaning block and relative index.
    std::map<std::pair<int, long>, std::vector<const DDCommandRow*>> byParameter;
    for (const DDCommandRow& row : kCommandTable) byParameter[{row.block, row.index}].push_back(&row);

    struct Shared {
        int block;
        long index;
        int reads, writes;
    };
    const Shared shared[] = {
        {kPhysical, 0, 2, 0},   {kPhysical, 8, 3, 0},     {kPhysical, 10, 2, 0},  {kPhysical, 11, 2, 0},
        {kPhysical, 18, 2, 1},  {kPhysical, 45, 1, 1},    {kFunction, 12, 2, 1},  {kTransducer, 37, 32, 31},
        {kTransducer, 65, 3, 1},
    };
    for (const Shared& s : shared) {
        int reads = 0, writes = 0;
        // Counts the reads and writes that share the listed parameter.
        for (const DDCommandRow* row : byParameter[{s.block, s.index}]) (row->isRead() ? reads : writes)++;
        EXPECT_EQ(reads, s.reads) << s.block << "/" << s.index;
        EXPECT_EQ(writes, s.writes) << s.block << "/" << s.index;
        // Each listed parameter is removed so the general rule below skips it.
        byParameter.erase({s.block, s.index});
    }
    // Every other parameter has at most one read and one write, and where it has both they carry
    // the same items with the same masks in the same order.
    for (const auto& [parameter, rows] : byParameter) {
        const DDCommandRow *read = nullptr, *write = nullptr;
        for (const DDCommandRow* row : rows) {
            const DDCommandRow*& slot = row->isRead() ? read : write;
            EXPECT_EQ(slot, nullptr) << parameter.first << "/" << parameter.second << " twice";
            slot = row;
        }
        if (read && write) {
            EXPECT_EQ(itemsOf(*read), itemsOf(*write)) << nameOf(read->id);
        }
    }
}

// The linearisation table's points: pair N is read by 584 + 2N and written
// by 585 + 2N (no write for the last pair), x (518 + 2N) before y (517 + 2N).
TEST(CommandTable, LinearisationPointsFollowTheirRule) {
    // For id = 584 + k, n = k / 2, and an even k means a read; for example, 587 has k = 3 and n =
    // 1, a write of x 520 and y 519.
    for (int id = 584; id <= 644; ++id) {
        const int n = (id - 584) / 2;
        const bool read = (id - 584) % 2 == 0;
        const DDCommandRow* row = ddcmd::findRow(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(nameOf(id), (read ? "read_trans1_tab_value_" : "write_trans1_tab_value_") + std::to_string(n));
        EXPECT_EQ(row->isRead(), read) << id;
        EXPECT_EQ(row->block, kTransducer);
        EXPECT_EQ(row->index, 37);
        EXPECT_EQ(itemsOf(*row), (std::vector<std::pair<int, long>>{{518 + 2 * n, 0}, {517 + 2 * n, 0}})) << id;
        EXPECT_EQ(nameOf(518 + 2 * n), "trans1_tab_x_value_" + std::to_string(n));
        EXPECT_EQ(nameOf(517 + 2 * n), "trans1_tab_y_value_" + std::to_string(n));
    }
    // Object 645, right after the last point, is a method, so the points end at 644.
    EXPECT_EQ(kObjectTable[645].kind, DD_KIND_METHOD);
}

// What the registration hands over for each command follows from its row:
// the sizes of the request and reply sets over the whole table.
TEST(CommandTable, VariableSetSizesOfTheRegistration) {
    std::map<int, int> requestSizes, replySizes;
    int insertions = 0;
    for (const DDCommandRow& row : kCommandTable) {
        // The registered set size is the number of references; the constant does not count.
        const int n = static_cast<int>(referencedVariables(row).size());
        insertions += n;
        // A read's request set is empty and its reply set holds n; a write is the reverse. Request
        // size 0 therefore counts 162 reads plus write 141, whose only item is the constant: 163.
        ++requestSizes[row.isRead() ? 0 : n];
        ++replySizes[row.isRead() ? n : 0];
    }
    EXPECT_EQ(insertions, 445);
    EXPECT_EQ(requestSizes, (std::map<int, int>{{0, 163}, {1, 67}, {2, 32}, {3, 1}, {4, 3}}));
    EXPECT_EQ(replySizes, (std::map<int, int>{{0, 104}, {1, 105}, {2, 33}, {3, 7}, {4, 8}, {5, 4}, {7, 1}, {12, 4}}));
}

}  // namespace
