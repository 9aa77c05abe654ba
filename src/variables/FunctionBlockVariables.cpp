// The analog-input function block's variables: block header and standard
// parameters, channel, batch information and range values, modes, alarm
// summary, and the records of its four limit alarms.
#include "variables/BlockTables.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

// ---------------------------------------------------------------------------
// Block header and standard parameters
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_func1_AI_blk_dd_reference = kBlockDdReference;
// Each of these records is a constexpr copy of a shared record, so the block takes these header
// fields exactly as the shared definitions give them. Editing a shared record changes every block
// that copies it. A change meant for this block alone needs its own record here instead of a copy.
constexpr DDVariableRecord kVariable_func1_AI_blk_dd_rev = kBlockDdRevision;
constexpr DDVariableRecord kVariable_func1_AI_blk_profile = kBlockProfile;
constexpr DDVariableRecord kVariable_func1_AI_blk_profile_rev = kBlockProfileRevision;
constexpr DDVariableRecord kVariable_func1_AI_blk_execution_time = kBlockExecutionTime;
constexpr DDVariableRecord kVariable_func1_AI_blk_num_parameters = kBlockNumParameters;
constexpr DDVariableRecord kVariable_func1_AI_blk_index_view_1 = kBlockIndexView1;
constexpr DDVariableRecord kVariable_func1_AI_blk_num_view_lists = kBlockNumViewLists;
constexpr DDVariableRecord kVariable_func1_AI_st_rev = kBlockStaticRevision;
constexpr DDVariableRecord kVariable_func1_AI_tag_desc = kBlockTag;
constexpr DDVariableRecord kVariable_func1_AI_strategy = kBlockStrategy;
constexpr DDVariableRecord kVariable_func1_AI_alert_key = kBlockAlertKey;
constexpr DDVariableRecord kVariable_func1_AI_blk_reserve = kBlockReserve;

// An enumeration entry pairs a value with one text that holds every language: the English part
// comes first, then each translation follows a |xx| marker, and two spaces close each part. This
// list holds the single value 2.
constexpr DDEnumEntry kBlockObjects[] = {
    {2, "Function Block  "
        "|de|Function Block  "
        "|fr|Bloc fonctionnel  "
        "|it|Blocco funzionale  "
        "|es|Bloque de función"},
};

// The parent class and block class records below spell out every field, but the block object
// record is built by blockObject from this one-entry list.
constexpr DDVariableRecord kVariable_func1_AI_blk_object = blockObject(kBlockObjects);

// The parent class list holds one value, 1. The record below sets maxIndex to that same value, as
// the channel record does with 264, so a larger entry added here would call for a matching
// maxIndex.
constexpr DDEnumEntry kParentClasses[] = {
    {1, "Input  "
        "|de|Eingang  "
        "|fr|Entrée  "
        "|it|Ingresso  "
        "|es|Entrada"},
};

// A one-byte, read-only enumeration that carries only the contained flag, not the dynamic one. Its
// label comes from the shared kParentClassLabel, while the help text is written here. maxIndex 1
// equals the single entry's value, and entryCount is derived from the array through ddCount rather
// than written as a number.
constexpr DDVariableRecord kVariable_func1_AI_blk_parent_class = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kParentClassLabel,
    .help = "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
            "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
            "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  "
            "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  "
            "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)",
    .maxIndex = 1,
    .entries = kParentClasses,
    .entryCount = ddCount(kParentClasses),
};

// The block class list follows the parent class pattern: one entry, value 1, with its
// translations.
constexpr DDEnumEntry kBlockClasses[] = {
    {1, "Analog Input  "
        "|de|Analogeingang  "
        "|fr|Entrée analogique  "
        "|it|Ingresso analogico  "
        "|es|Entrada analógica"},
};

// Built field by field like the parent class record, differing only in label, help and entries.
// The READ handling lets the class be read but not written.
constexpr DDVariableRecord kVariable_func1_AI_blk_class = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kBlockClassLabel,
    .help = "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
            "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
            "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  "
            "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
            "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).",
    .maxIndex = 1,
    .entries = kBlockClasses,
    .entryCount = ddCount(kBlockClasses),
};

// ---------------------------------------------------------------------------
// Channel and batch information
// ---------------------------------------------------------------------------
constexpr DDEnumEntry kChannels[] = {
    {264, "Measured Value  "
          "|de|Meßwert  "
          "|fr|Valeur de mesure  "
          "|it|Valore di misura  "
          "|es|Valor medido"},
};

// The channel is the only writable enumeration in this group, and it is two bytes wide. Its only
// value, 264, is above 255, so it would not fit the single byte the class records use. maxIndex is
// set to the same 264. Its label is written out here in full rather than taken from a shared
// constant.
constexpr DDVariableRecord kVariable_func1_AI_channel = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Channel  "
             "|de|Kanal  "
             "|fr|Voie  "
             "|it|Canale  "
             "|es|Canal",
    .help = "The number of the channel that is connected to this function   block. It defines the associated transducer block.  "
            "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen Transducer Block.  "
            "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur correspondant.  "
            "|it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il blocco trasduttore.  "
            "|es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque transductor correspondiente. ",
    .maxIndex = 264,
    .entries = kChannels,
    .entryCount = ddCount(kChannels),
};

// A batch parameter: an unsigned number that the host may write, default 0.
constexpr DDVariableRecord batchParameter(std::uint8_t size, const char* label, const char* help) {
    // Only size, label and help vary between callers. Type, flags, handling and the zero default
    // are fixed, so the four batch parameters differ just in width and texts. Fields not named
    // here take whatever DDVariableRecord gives an unnamed member.
    return {
        .type = DD_TYPE_UNSIGNED,
        .size = size,
        .classMask = DD_MASK_CONTAINED,
        .handling = DDHandling::READ_WRITE,
        .label = label,
        .help = help,
        .defaultValue = ddInt(0),
    };
}

// Batch ID passes a size of 4, the widest of the batch parameters; unit, operation and phase each
// pass 2.
constexpr DDVariableRecord kVariable_func1_AI_batch_id =
    batchParameter(4,
                   "Batch ID  "
                   "|fr|Batch ID  "
                   "|it|Batch ID  "
                   "|es|Batch ID",
                   "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  "
                   "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
                   "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  "
                   "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  "
                   "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)");

// Unit, operation and phase each pass their own size, so changing the width of one leaves the
// others as they are.
constexpr DDVariableRecord kVariable_func1_AI_batch_unit =
    batchParameter(2,
                   "Batch Unit  "
                   "|fr|Batch Unit  "
                   "|it|Batch Unit  "
                   "|es|Batch Unit",
                   "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  "
                   "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  "
                   "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  "
                   "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  "
                   "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora).");

constexpr DDVariableRecord kVariable_func1_AI_batch_operation =
    batchParameter(2,
                   "Batch Operation  "
                   "|fr|Batch Operation  "
                   "|it|Batch Operation  "
                   "|es|Batch Operation",
                   "Identifies the active Control Recipe Operation.  "
                   "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
                   "|fr|Identifie l'opération de recette de commande active.  "
                   "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
                   "|es|Batch Operation: identifica la operación activa en el control de   la receta.");

constexpr DDVariableRecord kVariable_func1_AI_batch_phase =
    batchParameter(2,
                   "Batch Phase  "
                   "|fr|Batch Phase  "
                   "|it|Batch Phase  "
                   "|es|Batch Phase",
                   "Identifies the active Control Recipe Phase.  "
                   "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
                   "|fr|Identifie la phase de recette de commande active  "
                   "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
                   "|es|Batch Phase: identifica la fase activa en el control de la receta");

// ---------------------------------------------------------------------------
// Range values of the input and of the output: the upper ones default to the
// int 100, the lower ones to the double 0.0.
// ---------------------------------------------------------------------------
constexpr DDVariableRecord rangeValue(DDValue defaultValue, const char* label, const char* help) {
    // Unlike the batch and enumeration builders, this one names no size, so the float's width is
    // whatever DDVariableRecord gives an unnamed member. The caller chooses the default value,
    // while type, flags and READ_WRITE handling are fixed for all four range records.
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = DD_MASK_CONTAINED,
        .handling = DDHandling::READ_WRITE,
        .label = label,
        .help = help,
        .defaultValue = defaultValue,
    };
}

// Shared by the input (pv) and output upper values, so both show the same label and only the help
// text tells the two ranges apart.
constexpr char kUpperValueLabel[] = "Upper Value  "
                                    "|de|Endwert  "
                                    "|fr|Valeur finale  "
                                    "|it|Valore finale  "
                                    "|es|Valor final";
// Shared by pv_lower_range_value and out_lower_range_value, so changing this text renames both at
// once.
constexpr char kLowerValueLabel[] = "Lower Value  "
                                    "|de|Anfangswert  "
                                    "|fr|Valeur initiale  "
                                    "|it|Valore iniziale  "
                                    "|es|Valor inicial";

// Top of the input range. The 100 default matches the help's 100% point, and the 0.0 default of
// the lower value matches its 0% point, which gives a default span of 100 - 0 = 100 engineering
// units.
constexpr DDVariableRecord kVariable_func1_AI_pv_upper_range_value =
    rangeValue(ddInt(100), kUpperValueLabel,
               "Defines the operational upper range value of the input value (100%)   in engineering units.  "
               "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
               "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  "
               "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  "
               "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ");

constexpr DDVariableRecord kVariable_func1_AI_pv_lower_range_value =
    rangeValue(ddDouble(0.0), kLowerValueLabel,
               "Defines the operational lower range value of the input value (0%)   in engineering units.  "
               "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
               "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique.  "
               "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  "
               "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ");

// Top of the output range, built exactly like the input one. Input and output are separate
// writable records, so each scale has its own pair of values.
constexpr DDVariableRecord kVariable_func1_AI_out_upper_range_value =
    rangeValue(ddInt(100), kUpperValueLabel,
               "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering units.  "
               "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in physikalischer Einheit.  "
               "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie (100%) en unité physique.  "
               "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in unità fisica.  "
               "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades técnicas. ");

// Bottom of the output range, with the same 0.0 default as the bottom of the input range.
constexpr DDVariableRecord kVariable_func1_AI_out_lower_range_value =
    rangeValue(ddDouble(0.0), kLowerValueLabel,
               "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering units.  "
               "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in physikalischer Einheit.  "
               "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de sortie (0%) en unité physique.  "
               "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) in unità fisica.  "
               "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en unidades técnicas. ");

// ---------------------------------------------------------------------------
// Modes: the function block knows AUTO, MAN and O/S of the block modes.
// ---------------------------------------------------------------------------
constexpr DDValueRun kModes[] = {
    {kBlockModes + kModeAuto, 2},
    {kBlockModes + kModeOutOfService, 1},
};

// Each run names a starting entry in kBlockModes and a count. The first run takes the two
// consecutive entries from kModeAuto onward, and the second takes the single kModeOutOfService
// entry. The AUTO and MAN named by the section heading therefore rely on MAN directly following
// AUTO in kBlockModes, so reordering that table changes which modes this block lists.
constexpr DDVariableRecord kVariable_func1_AI_target_mode = withModes(kBlockTargetMode, kModes);
// The actual, permitted and normal records get the same runs as the target record. The four mode
// parameters can list different sets only if one of them is given its own runs array.
constexpr DDVariableRecord kVariable_func1_AI_actual_mode = withModes(kBlockActualMode, kModes);
constexpr DDVariableRecord kVariable_func1_AI_permitted_mode = withModes(kBlockPermittedMode, kModes);
constexpr DDVariableRecord kVariable_func1_AI_normal_mode = withModes(kBlockNormalMode, kModes);

// ---------------------------------------------------------------------------
// Alarm summary: the four limit alarms and parameter modification, without
// a default; the largest bit is the maximum index.  The builders begin with
// the empty label and the container flag before the common steps.
// ---------------------------------------------------------------------------

// The limit alarms in the words of the alarm summary, which the alarm
// records' states use as well.
constexpr char kUpperLimitAlarm[] = "Upper Limit Alarm  "
                                    "|de|Oberer Alarmgrenzwert  "
                                    "|fr|Limite d'alarme supérieure  "
                                    "|it|Valore limite superiore allarme   "
                                    "|es|Valor límite superior de la alarma";
// With one constant per limit, the upper warning's summary bit (1024) and state 1 of the hi record
// always read the same.
constexpr char kUpperLimitWarning[] = "Upper Limit Warning  "
                                      "|de|Oberer Warngrenzwert  "
                                      "|fr|Limite d'avertissement supérieure  "
                                      "|it|Valore limite superiore avviso   "
                                      "|es|Valor límite superior de advertencia";
// The lower limit alarm is summary bit 2048 and state 1 of the lo_lo record.
constexpr char kLowerLimitAlarm[] = "Lower Limit Alarm  "
                                    "|de|Unterer Alarmgrenzwert  "
                                    "|fr|Limite d'alarme inférieure  "
                                    "|it|Valore limite inferiore allarme   "
                                    "|es|Valor límite inferior de la alarma";
// The lower limit warning is summary bit 4096 and state 1 of the lo record. The summary order here
// (alarm, warning, alarm, warning) differs from the record order below (hi_hi, hi, lo, lo_lo).
constexpr char kLowerLimitWarning[] = "Lower Limit Warning  "
                                      "|de|Unterer Warngrenzwert  "
                                      "|fr|Limite d'avertissement inférieure  "
                                      "|it|Valore limite inferiore avviso   "
                                      "|es|Valor límite inferior de advertencia";

// Each value is a single bit: 512 is 1<<9, 1024 is 1<<10, 2048 is 1<<11 and 4096 is 1<<12, so the
// four limits occupy bits 9 to 12 of the two-byte summary. For example, a summary word with both
// the upper alarm and upper warning bits set is 512 + 1024 = 1536.
constexpr DDEnumEntry kLimitAlarmBits[] = {
    {512, kUpperLimitAlarm},
    {1024, kUpperLimitWarning},
    {2048, kLowerLimitAlarm},
    {4096, kLowerLimitWarning},
};

// The summary's bit texts come from two runs: all entries of kLimitAlarmBits, then one entry taken
// from kAlarmSumBits at kAlarmSumParameterModification. The limit bits are defined in this file,
// but the parameter modification bit's value and text follow the shared table.
constexpr DDValueRun kAlarmSumBitRuns[] = {
    {kLimitAlarmBits, ddCount(kLimitAlarmBits)},
    {kAlarmSumBits + kAlarmSumParameterModification, 1},
};

// A template with no label or help. Its type, two-byte size, dynamic and contained flags, read
// handling, order and bit runs are shared by all four summary records below. maxIndex 32768 is
// 1<<15, the highest bit a two-byte value can hold.
constexpr DDVariableRecord kAlarmSum = {
    .type = DD_TYPE_BIT_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .order = DD_ORDER_ALARM_SUM_PRELUDE,
    .maxIndex = 32768,
    .runs = kAlarmSumBitRuns,
    .runCount = ddCount(kAlarmSumBitRuns),
};

// The current, unacknowledged, unreported and disabled summaries all start from kAlarmSum and
// differ only in the label and help passed to withTexts. A bit added to kAlarmSumBitRuns therefore
// shows up in all four.
constexpr DDVariableRecord kVariable_func1_AI_current_state_alarm_sum =
    withTexts(kAlarmSum, kCurrentAlarmSumLabel, kCurrentAlarmSumHelp);
constexpr DDVariableRecord kVariable_func1_AI_unacknowledged_state_alarm_sum =
    withTexts(kAlarmSum, kUnacknowledgedAlarmSumLabel, kUnacknowledgedAlarmSumHelp);
constexpr DDVariableRecord kVariable_func1_AI_unreported_state_alarm_sum =
    withTexts(kAlarmSum, kUnreportedAlarmSumLabel, kUnreportedAlarmSumHelp);
constexpr DDVariableRecord kVariable_func1_AI_disabled_state_alarm_sum =
    withTexts(kAlarmSum, kDisabledAlarmSumLabel, kDisabledAlarmSumHelp);

// ---------------------------------------------------------------------------
// Alarm records: for each of the upper alarm (hi_hi), the upper warning
// (hi), the lower warning (lo) and the lower alarm (lo_lo), whether it is
// unacknowledged, its state, the time of its last unreported change, its
// cause and the output value at the time.  All are read only; the records
// differ in their texts.
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kAlarmUnacknowledged = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// Unlike the other alarm templates, the time stamp carries its own label and help. The four alarms
// copy it unchanged, so every alarm shows the same Time Stamp texts without naming its limit.
constexpr DDVariableRecord kAlarmTimeStamp = {
    .type = DD_TYPE_TIME_STAMP,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Time Stamp  "
             "|de|Zeitpunkt  "
             "|fr|Moment  "
             "|it|Data e ora  "
             "|es|Fecha y hora",
    .help = "The time of day when a change in limit state was detected that was   unreported.  "
            "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
            "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
            "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
            "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
};

// The cause is a two-byte unsigned number with no texts of its own. Each alarm supplies the shared
// Cause label and its own help through withTexts.
constexpr DDVariableRecord kAlarmSubcode = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// The alarm value is a float with no size named, like the range values. Its label is the alarm or
// the warning label, depending on which record uses it.
constexpr DDVariableRecord kAlarmValue = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// The state: no alarm (0) or the limit alarm (1).
constexpr DDVariableRecord alarmState(const char* label, const char* help, const DDEnumEntry (&states)[2]) {
    // The states parameter is a reference to an array of exactly two entries, so a list of any
    // other length fails to compile. The default ddInt(0) selects the value-0 entry in each of the
    // four state lists: no alarm for hi_hi and lo_lo, no warning for hi and lo.
    return {
        .type = DD_TYPE_ENUMERATED,
        .size = 1,
        .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
        .handling = DDHandling::READ,
        .label = label,
        .help = help,
        .maxIndex = 0,
        .defaultValue = ddInt(0),
        .entries = states,
        .entryCount = ddCount(states),
    };
}

// Used by the unacknowledged records of the upper and lower alarms (hi_hi, lo_lo); the warnings
// (hi, lo) use the label below.
constexpr char kUnacknowledgedAlarmsLabel[] = "Unacknowledged Alarms  "
                                              "|de|Unquittierte Alarme  "
                                              "|fr|Alarme non validée  "
                                              "|it|Allarmi non confermati  "
                                              "|es|Alarmas ignoradas";
constexpr char kUnacknowledgedWarningsLabel[] = "Unacknowledged Warnings  "
                                                "|de|Unquittierte Warnungen  "
                                                "|fr|Messages non validés  "
                                                "|it|Avvisi non confermati  "
                                                "|es|Advertencias ignoradas";
// All four unacknowledged records share this same one-space help.
constexpr char kUnacknowledgedHelp[] = " ";
// The state-0 text of the two warning records; the two alarm records use kNoAlarmText from the
// shared tables instead.
constexpr char kNoWarning[] = "No Warning  "
                              "|de|Keine Warnung  "
                              "|fr|Pas de message  "
                              "|it|Nessun avviso  "
                              "|es|No advertencia";
// One Cause label serves all four subcode records; only their help texts name the limit.
constexpr char kCauseLabel[] = "Cause  "
                               "|de|Ursache  "
                               "|fr|Cause  "
                               "|it|Causa  "
                               "|es|Causa";
// The value label of the hi_hi and lo_lo records; hi and lo take the warning label below.
constexpr char kAlarmValueLabel[] = "Alarm Output Value  "
                                    "|de|Alarm-Ausgangswert  "
                                    "|fr|Valeur de sortie d'alarme  "
                                    "|it|Valore di uscita allarme  "
                                    "|es|Valor de salida de la alarma";
constexpr char kWarningValueLabel[] = "Warning Output Value  "
                                      "|de|Warn-Ausgangswert  "
                                      "|fr|Valeur de sortie d'avertissement  "
                                      "|it|Valore di uscita avviso  "
                                      "|es|Valor de salida de advertencia";

// Upper alarm.
constexpr DDEnumEntry kHiHiAlarmStates[] = {{0, kNoAlarmText}, {1, kUpperLimitAlarm}};

// Each limit gets a set of five records built from the templates above: unacknowledged, state,
// time stamp, subcode and value. The hi_hi set is linked to summary bit 512 because its state-1
// text is kUpperLimitAlarm.
constexpr DDVariableRecord kVariable_func1_AI_hi_hi_alm_unacknowledged =
    withTexts(kAlarmUnacknowledged, kUnacknowledgedAlarmsLabel, kUnacknowledgedHelp);
// The label and help are written out here, not shared, and state 1 uses the same text as summary
// bit 512.
constexpr DDVariableRecord kVariable_func1_AI_hi_hi_alm_state =
    alarmState("Status Upper Limit Alarm  "
               "|de|Status Oberer Alarmgrenzwert  "
               "|fr|Etat Limite d'alarme supérieure  "
               "|it|Stato Valore limite superiore allarme  "
               "|es|Status Valor límite superior de la alarma",
               "Status: The status for the upper alarm.  "
               "|de|Status: Der Status für den oberen Alarmgrenzwert.  "
               "|fr|Etat : Etat de la valeur d'alarme supérieure  "
               "|it|Stato: stato per il valore limite superiore allarme  "
               "|es|Status: El status del valor límite superior de la alarma.",
               kHiHiAlarmStates);
// A plain copy of the shared time stamp with no withTexts call, so it keeps the shared texts.
constexpr DDVariableRecord kVariable_func1_AI_hi_hi_alm_time_stamp = kAlarmTimeStamp;
// The label is the shared Cause; the help names the upper alarm.
constexpr DDVariableRecord kVariable_func1_AI_hi_hi_alm_subcode =
    withTexts(kAlarmSubcode, kCauseLabel,
              "Cause: The cause of the upper alarm.  "
              "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
              "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
              "|it|Causa del superamento verso l'alto del valore limite allarme.  "
              "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.");
// Uses the alarm value label, which the lo_lo value record shares.
constexpr DDVariableRecord kVariable_func1_AI_hi_hi_alm_value =
    withTexts(kAlarmValue, kAlarmValueLabel,
              "Alarm Output Value: The output value at the time of the upper alarm  "
              "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
              "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  "
              "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  "
              "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma ");

// Upper warning.
constexpr DDEnumEntry kHiAlarmStates[] = {{0, kNoWarning}, {1, kUpperLimitWarning}};

// The hi set mirrors hi_hi but uses the warning texts: the warnings label, kNoWarning for state 0
// and kUpperLimitWarning (summary bit 1024) for state 1.
constexpr DDVariableRecord kVariable_func1_AI_hi_alm_unacknowledged =
    withTexts(kAlarmUnacknowledged, kUnacknowledgedWarningsLabel, kUnacknowledgedHelp);
// Built by alarmState from kHiAlarmStates, so its default of 0 shows the No Warning text.
constexpr DDVariableRecord kVariable_func1_AI_hi_alm_state =
    alarmState("Status Upper Limit Warning  "
               "|de|Status Oberer Warngrenzwert  "
               "|fr|Etat Limite d'avertissement supérieure  "
               "|it|Stato Valore limite superiore avviso  "
               "|es|Status Valor límite superior de advertencia",
               "Status: The status for upper warning.  "
               "|de|Status: Der Status für den oberen Warngrenzwert.  "
               "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
               "|it|Stato: Stato per il valore limite superiore avviso  "
               "|es|Status: El status del valor limite superior de advertencia. ",
               kHiAlarmStates);
constexpr DDVariableRecord kVariable_func1_AI_hi_alm_time_stamp = kAlarmTimeStamp;
constexpr DDVariableRecord kVariable_func1_AI_hi_alm_subcode =
    withTexts(kAlarmSubcode, kCauseLabel,
              "Cause: The cause of the upper warning.  "
              "|de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
              "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
              "|it|Causa del superamento verso l'alto del valore limite avviso.  "
              "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior");
// Uses kWarningValueLabel, which the lo value record shares.
constexpr DDVariableRecord kVariable_func1_AI_hi_alm_value =
    withTexts(kAlarmValue, kWarningValueLabel,
              "Warning Output Value: The output value at the time of the upper warning  "
              "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
              "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  "
              "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  "
              "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia");

// Lower warning.
constexpr DDEnumEntry kLoAlarmStates[] = {{0, kNoWarning}, {1, kLowerLimitWarning}};

// The lo set is the lower warning, linked to summary bit 4096 through kLowerLimitWarning. It
// shares the warnings label with hi.
constexpr DDVariableRecord kVariable_func1_AI_lo_alm_unacknowledged =
    withTexts(kAlarmUnacknowledged, kUnacknowledgedWarningsLabel, kUnacknowledgedHelp);
// Same builder and defaults as the other states; only the texts and the state list differ.
constexpr DDVariableRecord kVariable_func1_AI_lo_alm_state =
    alarmState("Status Lower Limit Warning  "
               "|de|Status Unterer Warngrenzwert  "
               "|fr|Etat Limite d'avertissement inférieure  "
               "|it|Stato Valore limite inferiore avviso  "
               "|es|Status Valor límite inferior de advertencia",
               "Status: The status for lower warning.  "
               "|de|Status: Der Status für den unteren Warngrenzwert.  "
               "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
               "|it|Stato: stato per il valore limite inferiore avviso  "
               "|es|Status: El status del valor límite inferior de advertencia.",
               kLoAlarmStates);
constexpr DDVariableRecord kVariable_func1_AI_lo_alm_time_stamp = kAlarmTimeStamp;
constexpr DDVariableRecord kVariable_func1_AI_lo_alm_subcode =
    withTexts(kAlarmSubcode, kCauseLabel,
              "Cause: The cause of the lower warning.  "
              "|de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
              "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
              "|it|Causa del superamento verso il basso del valore limite avviso.  "
              "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ");
constexpr DDVariableRecord kVariable_func1_AI_lo_alm_value =
    withTexts(kAlarmValue, kWarningValueLabel,
              "Warning Output Value: The output value at the time of the lower warning  "
              "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
              "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  "
              "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  "
              "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia.");

// Lower alarm.
constexpr DDEnumEntry kLoLoAlarmStates[] = {{0, kNoAlarmText}, {1, kLowerLimitAlarm}};

// The lo_lo set completes the four. It shares the alarm labels with hi_hi and is linked to summary
// bit 2048 through kLowerLimitAlarm.
constexpr DDVariableRecord kVariable_func1_AI_lo_lo_alm_unacknowledged =
    withTexts(kAlarmUnacknowledged, kUnacknowledgedAlarmsLabel, kUnacknowledgedHelp);
constexpr DDVariableRecord kVariable_func1_AI_lo_lo_alm_state =
    alarmState("Status Lower Limit Alarm  "
               "|de|Status Unterer Alarmgrenzwert  "
               "|fr|Etat Limite d'alarme inférieure  "
               "|it|Stato Valore limite inferiore allarme  "
               "|es|Status Valor límite inferior de la alarma",
               "Status: The status for the lower alarm.  "
               "|de|Status: Der Status für den unteren Alarmgrenzwert.  "
               "|fr|Etat : Etat de la valeur d'alarme inférieure  "
               "|it|Stato: stato per il valore limite inferiore allarme  "
               "|es|Status: el status del valor límite inferior de la alarma. ",
               kLoLoAlarmStates);
// All four time stamp records are identical copies, so a change to kAlarmTimeStamp reaches every
// alarm at once.
constexpr DDVariableRecord kVariable_func1_AI_lo_lo_alm_time_stamp = kAlarmTimeStamp;
constexpr DDVariableRecord kVariable_func1_AI_lo_lo_alm_subcode =
    withTexts(kAlarmSubcode, kCauseLabel,
              "Cause: The cause of the lower alarm.  "
              "|de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
              "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
              "|it|Causa del superamento verso il basso del valore limite allarme.  "
              "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ");
// Like the other three value records, it is a dynamic, read-only float built from kAlarmValue; it
// differs from them only in its label and help text.
constexpr DDVariableRecord kVariable_func1_AI_lo_lo_alm_value =
    withTexts(kAlarmValue, kAlarmValueLabel,
              "Alarm Output Value: The output value at the time of the lower alarm  "
              "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
              "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  "
              "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  "
              "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. ");
