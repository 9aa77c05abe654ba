// The transducer block's header and standard parameters, its modes and its
// alarm summary.  Most of them take the records and texts that the blocks
// share; the transducer block's own are its object, parent class, class
// and profile revision, a tag without an action, and modes without a
// default.
#include "variables/BlockTables.h"
#include "variables/VariableRecords.h"

// ---------------------------------------------------------------------------
// Block header
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_trans1_blk_reserve = kBlockReserve;

// The object table holds a single code, 3, whose text carries an English name first and then
// German, French, Italian and Spanish names, each after a "|xx|" language marker. The same layout
// is used by every text in this file.
constexpr DDEnumEntry kTransducerBlockObjects[] = {
    {3, "Transducer Block  "
        "|de|Transducer Block  "
        "|fr|Bloc transducteur  "
        "|it|Blocco trasduttore  "
        "|es|Bloque transductor"},
};

// Only the entry table is specific to this block; the rest of the record comes from the shared
// blockObject helper, so changes there reach this block too.
constexpr DDVariableRecord kVariable_trans1_blk_object = blockObject(kTransducerBlockObjects);

constexpr DDEnumEntry kTransducerParentClasses[] = {
    {4, "Level  "
        "|de|Füllstand  "
        "|fr|Niveau  "
        "|it|Livello di riempimento  "
        "|es|Nivel"},
};

// The record is read-only and one byte wide. Its default, 4, is the code of the only entry in
// kTransducerParentClasses, so a freshly built block shows a listed value rather than an unnamed
// code.
constexpr DDVariableRecord kVariable_trans1_blk_parent_class = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kParentClassLabel,
    .help = "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
            "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß usw.).  "
            "|fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   (pression, température, débit, etc.).  "
            "|it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, temperatura, portata etc.)  "
            "|es|Clase principal: define la clase principal del bloque transductor,   (presión, temperatura, caudal etc.)",
    .maxIndex = 0,
    .defaultValue = ddInt(4),
    .entries = kTransducerParentClasses,
    .entryCount = ddCount(kTransducerParentClasses),
};

// Codes 1 and 2 are the block's own classes. Any further class must take a code that does not
// clash with kReservedCodes, since both tables are listed together below.
constexpr DDEnumEntry kTransducerClasses[] = {
    {1, "Hydrostatic Level Meter  "
        "|de|Hydrostatische Füllstandsmessung  "
        "|fr|Mesure de débit hydrostatique  "
        "|it|Misurazione di portata idrostatica  "
        "|es|Medición hidróstatica de nivel"},
    {2, "Echo Level  "
        "|de|Echopegel  "
        "|fr|Niveau d'écho  "
        "|it|Livello eco  "
        "|es|Nivel de eco"},
};

// The runs are read in order: the block's own classes first, then the reserved codes shared with
// other blocks. The valid values are therefore the union of both tables.
constexpr DDValueRun kTransducerClassRuns[] = {
    {kTransducerClasses, ddCount(kTransducerClasses)},
    {kReservedCodes, ddCount(kReservedCodes)},
};

// Unlike the parent class, this record lists its values through runs rather than entries. This
// lets the reserved codes be reused without copying them into kTransducerClasses.
constexpr DDVariableRecord kVariable_trans1_blk_class = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kBlockClassLabel,
    .help = "Class: Defines the transducer block class (Differential, Absolute, Gage).  "
            "|de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck).  "
            "|fr|Catégorie : définit la catégorie principale du bloc transmetteur   (pression différentielle, pression absolue, pression).  "
            "|it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione assoluta, sovrapressione).  "
            "|es|Clase: define la clase del bloque transductor (presión diferencial,   presión absoluta, sobrepresión)",
    .maxIndex = 0,
    .defaultValue = ddInt(252),  // unknown
    .runs = kTransducerClassRuns,
    .runCount = ddCount(kTransducerClassRuns),
};

// These header records are taken unchanged from the shared tables, so their type, size and texts
// match the other blocks exactly.
constexpr DDVariableRecord kVariable_trans1_blk_dd_reference = kBlockDdReference;
constexpr DDVariableRecord kVariable_trans1_blk_dd_rev = kBlockDdRevision;
constexpr DDVariableRecord kVariable_trans1_blk_profile = kBlockProfile;

// The transducer block names revision 2.95 as its default; the index is 0.
constexpr DDVariableRecord kVariable_trans1_blk_profile_rev = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kProfileRevisionLabel,
    .help = kProfileRevisionHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(607),
    .entries = kBlockProfileRevisions,
    .entryCount = ddCount(kBlockProfileRevisions),
};

// These are unchanged copies as well; they differ from the other blocks only in their variable
// name.
constexpr DDVariableRecord kVariable_trans1_blk_execution_time = kBlockExecutionTime;
constexpr DDVariableRecord kVariable_trans1_blk_num_parameters = kBlockNumParameters;
constexpr DDVariableRecord kVariable_trans1_blk_index_view_1 = kBlockIndexView1;
constexpr DDVariableRecord kVariable_trans1_blk_num_view_lists = kBlockNumViewLists;

// ---------------------------------------------------------------------------
// Standard parameters after the header
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_trans1_st_rev = kBlockStaticRevision;

// Unlike the other blocks' tags, reading this one runs no method.
constexpr DDVariableRecord kVariable_trans1_tag_desc = {
    .type = DD_TYPE_STRING,
    .size = 32,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kTagLabel,
    .help = kTagHelp,
};

// Strategy and alert key reuse the shared records as they stand, with no block-specific texts.
constexpr DDVariableRecord kVariable_trans1_strategy = kBlockStrategy;
constexpr DDVariableRecord kVariable_trans1_alert_key = kBlockAlertKey;

// ---------------------------------------------------------------------------
// Modes: the five mode codes, without a default, so that the index is the
// largest code, O/S (128).  Target and normal mode take them as
// enumerators, actual and permitted mode as bits.
// ---------------------------------------------------------------------------
constexpr DDVariableRecord transducerMode(DDVariableRecord record, enumDDVariableType type) {
    // withModes runs first, and the three assignments after it override whatever type, index or
    // default the base record or withModes carries. If they ran before withModes, it could
    // overwrite them.
    record = withModes(record, kAllBlockModes);
    record.type = type;
    // The value is fixed here rather than derived from kAllBlockModes, so it has to change by hand
    // if a larger mode code is ever added.
    record.maxIndex = 128;
    // The value-initialized default drops whatever default the shared mode record carried.
    record.defaultValue = {};
    // The record is taken and returned by value, so the shared kBlock*Mode records keep their own
    // type and default for the other blocks.
    return record;
}

// All four mode records go through the same helper; they differ only in their base record and
// their type.
constexpr DDVariableRecord kVariable_trans1_target_mode = transducerMode(kBlockTargetMode, DD_TYPE_ENUMERATED);
constexpr DDVariableRecord kVariable_trans1_actual_mode = transducerMode(kBlockActualMode, DD_TYPE_BIT_ENUMERATED);
constexpr DDVariableRecord kVariable_trans1_permitted_mode =
    transducerMode(kBlockPermittedMode, DD_TYPE_BIT_ENUMERATED);
constexpr DDVariableRecord kVariable_trans1_normal_mode = transducerMode(kBlockNormalMode, DD_TYPE_ENUMERATED);

// ---------------------------------------------------------------------------
// Alarm summary
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_trans1_current_state_alarm_sum =
    withTexts(kBlockAlarmSum, kCurrentAlarmSumLabel, kCurrentAlarmSumHelp);
// This record starts from the same kBlockAlarmSum as the current-state summary. Only the label and
// help are replaced, so size and handling stay identical across the four summaries.
constexpr DDVariableRecord kVariable_trans1_unacknowledged_state_alarm_sum =
    withTexts(kBlockAlarmSum, kUnacknowledgedAlarmSumLabel, kUnacknowledgedAlarmSumHelp);
// The unreported-state summary is likewise the shared alarm-sum record with its own texts.
constexpr DDVariableRecord kVariable_trans1_unreported_state_alarm_sum =
    withTexts(kBlockAlarmSum, kUnreportedAlarmSumLabel, kUnreportedAlarmSumHelp);
// The disabled-state summary completes the set of four, again differing from the others only in
// label and help.
constexpr DDVariableRecord kVariable_trans1_disabled_state_alarm_sum =
    withTexts(kBlockAlarmSum, kDisabledAlarmSumLabel, kDisabledAlarmSumHelp);
