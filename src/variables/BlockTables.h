// What the device's three blocks (the physical block, the analog-input
// function block and the transducer block) describe alike: the labels and
// helps of the block header and of the standard parameters that follow it,
// the profiles and their revisions, the modes and the alarm summary, and
// the status of a value with its quality and limit codes.
//
// A block's records take these texts and tables and say in their own data
// where the block differs: which modes it offers, which part of the quality
// codes, which wording of the status help.  The records that are the same
// in every block that has them stand here whole; those that differ only in
// the block's own values are made here from them (blockObject, withModes).
#pragma once

#include "variables/ObjectIds.h"
#include "variables/VariableRecord.h"

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

// Block header.  The helps of the parent class and of the class name the
// block and stand with its records.
extern const char kBlockReserveLabel[];
extern const char kBlockReserveHelp[];
extern const char kBlockObjectLabel[];
extern const char kBlockObjectHelp[];
extern const char kParentClassLabel[];
extern const char kBlockClassLabel[];
extern const char kDdReferenceLabel[];
extern const char kDdReferenceHelp[];
extern const char kDdRevisionLabel[];
extern const char kDdRevisionHelp[];
extern const char kProfileLabel[];
extern const char kProfileHelp[];
extern const char kProfileRevisionLabel[];
extern const char kProfileRevisionHelp[];
extern const char kExecutionTimeLabel[];
extern const char kExecutionTimeHelp[];
extern const char kNumParametersLabel[];
extern const char kNumParametersHelp[];
extern const char kIndexView1Label[];
extern const char kIndexView1Help[];
extern const char kNumViewListsLabel[];
extern const char kNumViewListsHelp[];

// Standard parameters after the header.
extern const char kStaticRevisionLabel[];
extern const char kStaticRevisionHelp[];
extern const char kTagLabel[];
extern const char kTagHelp[];
extern const char kStrategyLabel[];
extern const char kStrategyHelp[];
extern const char kAlertKeyLabel[];
extern const char kAlertKeyHelp[];

// Modes.
extern const char kTargetModeLabel[];
extern const char kTargetModeHelp[];
extern const char kActualModeLabel[];
extern const char kActualModeHelp[];
extern const char kPermittedModeLabel[];
extern const char kPermittedModeHelp[];
extern const char kNormalModeLabel[];
extern const char kNormalModeHelp[];

// Alarm summary.
extern const char kCurrentAlarmSumLabel[];
extern const char kCurrentAlarmSumHelp[];
extern const char kUnacknowledgedAlarmSumLabel[];
extern const char kUnacknowledgedAlarmSumHelp[];
extern const char kUnreportedAlarmSumLabel[];
extern const char kUnreportedAlarmSumHelp[];
extern const char kDisabledAlarmSumLabel[];
extern const char kDisabledAlarmSumHelp[];

// Status of a value: the labels of its quality and its limit, and the help
// that both carry, in three wordings: the measured values' (ending in a
// period), the simulated value's (without it) and the function block
// output's (without it, and "Contienen" in Spanish).
extern const char kQualityLabel[];
extern const char kLimitLabel[];
extern const char kStatusHelp[];
extern const char kSimulatedStatusHelp[];
extern const char kOutputStatusHelp[];

// ---------------------------------------------------------------------------
// Value tables
// ---------------------------------------------------------------------------

// The profiles (class A and B, compact and simple) and their revisions
// 2.90 to 2.99 and 3.0.
extern const DDEnumEntry kBlockProfiles[4];
extern const DDEnumEntry kBlockProfileRevisions[11];

// The modes RCAS, AUTO, MAN, LO and O/S, in this order; the enumerated
// modes take them as enumerators, the bit-enumerated as bits.
extern const DDEnumEntry kBlockModes[5];
constexpr int kModeAuto = 1;          // position of AUTO (8), MAN follows
constexpr int kModeOutOfService = 4;  // position of O/S (128)

// Alarm summary: no alarm (0) and parameter modification (bit 15).  The
// function block's alarm records say "no alarm" in the same words.
extern const char kNoAlarmText[];
extern const DDEnumEntry kAlarmSumBits[2];
constexpr int kAlarmSumParameterModification = 1;  // position of bit 15

// Quality codes of a status (the status byte without its two limit bits),
// in the order in which they are offered: the good codes 32 to 38, 40 and
// 41, the uncertain codes 16 to 23, then the bad codes 0 to 7.  The
// function block's output adds the good codes of a cascade (48 to 57) after
// the good ones and the uncertain codes 24 and 25 after the uncertain ones.
extern const DDEnumEntry kQualityCodes[25];
constexpr int kQualityGood = 0;  // where each group starts, and its size
constexpr int kQualityGoodCount = 9;
constexpr int kQualityUncertain = 9;
constexpr int kQualityUncertainCount = 8;
constexpr int kQualityBad = 17;  // code n at kQualityBad + n
constexpr int kQualityBadCount = 8;
extern const DDEnumEntry kCascadeQualityCodes[8];
extern const DDEnumEntry kOutputUncertainCodes[2];

// Limit codes of a status: OK, below, above, constant (0 to 3).
extern const DDEnumEntry kLimitCodes[4];

// The codes that close the lists of makers and of block classes: not used
// (250), none, unknown and special (253).
extern const DDEnumEntry kReservedCodes[4];

// ---------------------------------------------------------------------------
// Records that every block that has the parameter describes alike
// ---------------------------------------------------------------------------

inline constexpr DDVariableRecord kBlockReserve = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kBlockReserveLabel,
    .help = kBlockReserveHelp,
};

// The block object: one enumerator, the block's own object code, which is
// also the index.
constexpr DDVariableRecord blockObject(const DDEnumEntry (&object)[1]) {
    return {
        .type = DD_TYPE_ENUMERATED,
        .size = 1,
        .classMask = DD_MASK_CONTAINED,
        .handling = DDHandling::READ,
        .label = kBlockObjectLabel,
        .help = kBlockObjectHelp,
        .maxIndex = object[0].value,
        .entries = object,
        .entryCount = 1,
    };
}

inline constexpr DDVariableRecord kBlockDdReference = {
    .type = DD_TYPE_UNSIGNED,
    .size = 4,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kDdReferenceLabel,
    .help = kDdReferenceHelp,
};

inline constexpr DDVariableRecord kBlockDdRevision = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kDdRevisionLabel,
    .help = kDdRevisionHelp,
};

inline constexpr DDVariableRecord kBlockProfile = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kProfileLabel,
    .help = kProfileHelp,
    .maxIndex = 16514,
    .entries = kBlockProfiles,
    .entryCount = ddCount(kBlockProfiles),
};

// The profile revision of the physical and the function block: 3.0 both
// as default and as maximum index.
inline constexpr DDVariableRecord kBlockProfileRevision = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kProfileRevisionLabel,
    .help = kProfileRevisionHelp,
    .maxIndex = 768,
    .defaultValue = ddInt(768),
    .entries = kBlockProfileRevisions,
    .entryCount = ddCount(kBlockProfileRevisions),
};

inline constexpr DDVariableRecord kBlockExecutionTime = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kExecutionTimeLabel,
    .help = kExecutionTimeHelp,
};

inline constexpr DDVariableRecord kBlockNumParameters = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kNumParametersLabel,
    .help = kNumParametersHelp,
};

inline constexpr DDVariableRecord kBlockIndexView1 = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kIndexView1Label,
    .help = kIndexView1Help,
};

inline constexpr DDVariableRecord kBlockNumViewLists = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kNumViewListsLabel,
    .help = kNumViewListsHelp,
};

inline constexpr DDVariableRecord kBlockStaticRevision = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kStaticRevisionLabel,
    .help = kStaticRevisionHelp,
    .defaultValue = ddInt(0),
};

// The tag of the physical and the function block: reading it marks the
// device online.
inline constexpr DDAction kSetOnlineFlag[] = {{ID_set_online_flag}};
inline constexpr DDActionList kTagActions[] = {{DD_POST_READ, kSetOnlineFlag, ddCount(kSetOnlineFlag)}};

inline constexpr DDVariableRecord kBlockTag = {
    .type = DD_TYPE_STRING,
    .size = 32,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kTagLabel,
    .help = kTagHelp,
    .actions = kTagActions,
    .actionListCount = ddCount(kTagActions),
};

inline constexpr DDVariableRecord kBlockStrategy = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kStrategyLabel,
    .help = kStrategyHelp,
    .defaultValue = ddInt(0),
};

inline constexpr DDVariableRecord kBlockAlertKey = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kAlertKeyLabel,
    .help = kAlertKeyHelp,
    .defaultValue = ddInt(0),
};

// The modes of the physical and the function block: AUTO (8) as default,
// so that the index is 0.  Each block adds the modes that it offers as runs
// over the block modes (withModes); the enumerated modes take them as
// enumerators, the permitted mode as bits.  The transducer block makes its
// modes from these, without the default.
inline constexpr DDVariableRecord kBlockTargetMode = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kTargetModeLabel,
    .help = kTargetModeHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(8),
};

inline constexpr DDVariableRecord kBlockActualMode = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kActualModeLabel,
    .help = kActualModeHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(8),
};

inline constexpr DDVariableRecord kBlockPermittedMode = {
    .type = DD_TYPE_BIT_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kPermittedModeLabel,
    .help = kPermittedModeHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(8),
};

inline constexpr DDVariableRecord kBlockNormalMode = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kNormalModeLabel,
    .help = kNormalModeHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(8),
};

// A mode record with the modes that its block offers.
template <std::size_t N>
constexpr DDVariableRecord withModes(DDVariableRecord record, const DDValueRun (&modes)[N]) {
    static_assert(N <= 0xFF);
    record.runs = modes;
    record.runCount = static_cast<std::uint8_t>(N);
    return record;
}

// All five block modes, as one run.
inline constexpr DDValueRun kAllBlockModes[] = {{kBlockModes, ddCount(kBlockModes)}};

// The alarm summary of the physical and the transducer block: no alarm and
// parameter modification, default 0; each alarm sum adds its own texts
// (withTexts).
inline constexpr DDVariableRecord kBlockAlarmSum = {
    .type = DD_TYPE_BIT_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kAlarmSumBits,
    .entryCount = ddCount(kAlarmSumBits),
};

// The quality and the limit of a measured value's status: read only, all
// 25 quality codes with the default 0, the four limit codes without one.
inline constexpr DDVariableRecord kMeasuredStatusQuality = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kQualityLabel,
    .help = kStatusHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kQualityCodes,
    .entryCount = ddCount(kQualityCodes),
};

inline constexpr DDVariableRecord kMeasuredStatusLimit = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kLimitLabel,
    .help = kStatusHelp,
    .maxIndex = 3,
    .entries = kLimitCodes,
    .entryCount = ddCount(kLimitCodes),
};
