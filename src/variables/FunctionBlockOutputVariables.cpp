// The analog-input function block's variables around its output: the
// alarm limits and their hysteresis, the filter time, the output value and
// its status, the decimal point, linearisation type and fail-safe
// behaviour, the simulation, the output unit text and the placeholders of
// the output scale.
//
// Several attributes follow other variables' current values, read at every
// request: the display formats of the limits and of the output value
// follow the decimal point (and the output value's magnitude), the output
// may be written only in MAN mode, and a status offers its limit codes
// "below" and "above" only while its quality is not good.
#include "variables/BlockTables.h"
#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

// The target mode MAN (16): the operator sets the output.
constexpr DDCondition kTargetModeIsMan[] = {{{{{ddEq(ID_func1_AI_target_mode, 16)}, 1}}, 1, false}};

// A display format for each decimal point from 0 to 7.
constexpr std::uint8_t kDecimalPoints = 8;

// ---------------------------------------------------------------------------
// Alarm limits and hysteresis: the display format follows the decimal point
// (".4e" for any other value); an edit checks the hysteresis against the
// limits.
// ---------------------------------------------------------------------------
constexpr DDCase kLimitFormats[] = {
    {0, ddText(".0e")}, {1, ddText(".1e")}, {2, ddText(".2e")}, {3, ddText(".3e")},
    {4, ddText(".4e")}, {5, ddText(".5e")}, {6, ddText(".6e")}, {7, ddText(".7e")},
};
// Each table must hold exactly one case per decimal point, because the choice below takes
// kDecimalPoints as its case count instead of counting the table. Adding or dropping a case
// without changing kDecimalPoints stops the build here, rather than letting the choice read past
// the table or miss its last case.
static_assert(ddCount(kLimitFormats) == kDecimalPoints);

// The choice names no test, so only the whenHolds branch is given. The decimal point's current
// value picks the case. For example, the default decimal point 2 yields ".2e", so a limit of
// 1234.5 shows in exponent form with two fractional digits. A value outside 0 to 7 falls back to
// ".4e".
constexpr DDChoice kLimitFormat = {
    .whenHolds = {ID_func1_AI_out_decimal_point, kLimitFormats, kDecimalPoints, ddText(".4e")},
};

// The check runs through the method whose id is named here. It carries no condition, so it applies
// in every mode.
constexpr DDAction kCheckAlarmHysteresis[] = {{ID_method_check_func1_AI_alarm_hys}};
// The action list is attached to all five records built by alarmLimit. After an edit of the
// hysteresis or of any of the four limits, the same check runs, so changing either side of the
// comparison triggers it.
constexpr DDActionList kLimitActions[] = {{DD_POST_EDIT, kCheckAlarmHysteresis, ddCount(kCheckAlarmHysteresis)}};

// Builds the record shared by the hysteresis and the four limits. Only the default, label and help
// differ between them. Type, class, handling, display format and post-edit actions are fixed here,
// so a change to this function changes all five variables at once.
constexpr DDVariableRecord alarmLimit(DDValue defaultValue, const char* label, const char* help) {
    // Fields not named in the designated initializer keep their default member initializers, or
    // are value-initialised if they have none. So these records carry no unit, minimum, maximum or
    // writability condition.
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = DD_MASK_CONTAINED,
        .handling = DDHandling::READ_WRITE,
        .label = label,
        .help = help,
        .defaultValue = defaultValue,
        .displayFormat = &kLimitFormat,
        .actions = kLimitActions,
        .actionListCount = ddCount(kLimitActions),
    };
}

// The hysteresis is built with the limit helper, so it shares the limits' decimal-point format and
// post-edit check. Its default is 0.5. The label and help are one literal each, split by
// adjacent-string concatenation: English comes first, then segments tagged "|de|", "|fr|", "|it|"
// and "|es|".
constexpr DDVariableRecord kVariable_func1_AI_alarm_hys =
    alarmLimit(ddDouble(0.5),
               "Limit Hysteresis  "
               "|de|Grenzwert-Hysterese  "
               "|fr|Valeur limite de l'hystérèse   "
               "|it|Isteresi valore limite  "
               "|es|Valor límite de la histéresis",
               "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the warnings.  "
               "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  "
               "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
               "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
               "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de alarma y se utiliza también para   generar advertencias. ");

// The default 3.4e38 lies at the top of the float range. An untouched upper alarm limit therefore
// sits above any value the output is likely to reach.
constexpr DDVariableRecord kVariable_func1_AI_hi_hi_lim =
    alarmLimit(ddDouble(3.4e38),
               "Upper Limit Alarm  "
               "|de|Alarmgrenze Oben  "
               "|fr|Limite d'alarme supérieure  "
               "|it|Limite allarme superiore  "
               "|es|Límite superior de alarma",
               "The setting for the upper alarm limit in engineering units  "
               "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
               "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
               "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
               "|es|Valor de salida a partir del cual se genera una alarma superior");

// The upper warning limit uses the same default as the upper alarm limit. Both start at the top of
// the float range until a user sets them.
constexpr DDVariableRecord kVariable_func1_AI_hi_lim =
    alarmLimit(ddDouble(3.4e38),
               "Upper Limit Warning  "
               "|de|Warngrenze Oben  "
               "|fr|Limite d'avertissement supérieure  "
               "|it|Limite di avviso superiore  "
               "|es|Límite superior de advertencia",
               "The setting for the upper warning limit in engineering units  "
               "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
               "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
               "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
               "|es|valor de salida a partir del cual se genera una advertencia superior");

// The negative default mirrors the upper limits, placing the lower warning limit at the bottom of
// the float range.
constexpr DDVariableRecord kVariable_func1_AI_lo_lim =
    alarmLimit(ddDouble(-3.4e38),
               "Lower Limit Warning  "
               "|de|Warngrenze Unten  "
               "|fr|Limite d'avertissement inférieure  "
               "|it|Limite di avviso inferiore  "
               "|es|Límite inferior de advertencia",
               "The setting for the lower warning limit in engineering units  "
               "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
               "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
               "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
               "|es|Valor de salida a partir del cual se genera una advertencia inferior");

// The lower alarm limit shares the lower warning limit's default. An edit here runs the same
// hysteresis check as every other limit.
constexpr DDVariableRecord kVariable_func1_AI_lo_lo_lim =
    alarmLimit(ddDouble(-3.4e38),
               "Lower Limit Alarm  "
               "|de|Alarmgrenze Unten  "
               "|fr|Limite d'alarme inférieure  "
               "|it|Limite allarme inferiore  "
               "|es|Límite inferior de alarma",
               "The setting for the lower alarm limit in engineering units  "
               "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
               "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
               "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
               "|es|Valor de salida a partir del cual se genera una alarma inferior");

// The filter time constant, in seconds from 0 to 300.
constexpr DDVariableRecord kVariable_func1_AI_pv_ftime = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Filter Time Const  "
             "|de|Filterzeitkonstante  "
             "|fr|Constante de temps de filtre  "
             "|it|Costante tempo filtro  "
             "|es|Constante de periodo de filtro",
    .help = "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% resulting from a jump at the filter   input. The engineering unit of this parameter is always seconds.  "
            "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am Filtereingang. Die Angabe erfolgt immer in Sekunden.  "
            "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  "
            "|it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene sempre in secondi.  "
            "|es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la entrada del filtro. La unidad física en este caso   se expresa siempre en segundos ",
    .defaultValue = ddInt(1),
    .minimum = ddDouble(0.0),
    .maximum = ddInt(300),
    .unit = "s",
};

// ---------------------------------------------------------------------------
// Output value: its display format follows the decimal point, with more
// significant digits for a value beyond +-999999999; in MAN mode it may be
// written.
// ---------------------------------------------------------------------------
constexpr DDCondition kOutputValueLarge[] = {
    {{{{ddGt(ID_func1_AI_out_value, 999999999), ddLt(ID_func1_AI_out_value, -999999999)}, 2}}, 1, false}};

// The large-value formats are used when a value lies beyond the bound. They give one more
// significant digit than the decimal point. For example, decimal point 3 with an output of 2e9
// yields ".4g", which prints in exponent form with four significant digits.
constexpr DDCase kLargeOutputFormats[] = {
    {0, ddText(".1g")}, {1, ddText(".2g")}, {2, ddText(".3g")}, {3, ddText(".4g")},
    {4, ddText(".5g")}, {5, ddText(".6g")}, {6, ddText(".7g")}, {7, ddText(".8g")},
};
// The normal formats are fixed-point with exactly as many fractional digits as the decimal point.
// For example, decimal point 3 with an output of 12.5 shows "12.500".
constexpr DDCase kOutputFormats[] = {
    {0, ddText(".0f")}, {1, ddText(".1f")}, {2, ddText(".2f")}, {3, ddText(".3f")},
    {4, ddText(".4f")}, {5, ddText(".5f")}, {6, ddText(".6f")}, {7, ddText(".7f")},
};
// Both tables must match kDecimalPoints for the same reason as the limit formats. The choice
// passes that constant as the case count for each branch.
static_assert(ddCount(kLargeOutputFormats) == kDecimalPoints && ddCount(kOutputFormats) == kDecimalPoints);

// At each request the choice first evaluates the size test, then looks up the decimal point in the
// branch the test selects. A decimal point outside 0 to 7 falls back to "8.4g" for a large value
// and "7.4f" otherwise. So 2e9 with decimal point 9 shows under "8.4g".
constexpr DDChoice kOutputValueFormat = {
    .test = kOutputValueLarge,
    .whenHolds = {ID_func1_AI_out_decimal_point, kLargeOutputFormats, kDecimalPoints, ddText("8.4g")},
    .whenFails = {ID_func1_AI_out_decimal_point, kOutputFormats, kDecimalPoints, ddText("7.4f")},
};

// With handling CHOSEN, writability comes from writableWhen rather than a fixed setting: the
// output accepts a write only while the target mode is 16. The display format is recomputed from
// the output's own current value, so crossing 999999999 switches between fixed-point and general
// format.
constexpr DDVariableRecord kVariable_func1_AI_out_value = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_15,
    .handling = DDHandling::CHOSEN,
    .writableWhen = kTargetModeIsMan,
    .label = "Output Value  "
             "|de|Ausgangswert  "
             "|fr|Valeur de sortie  "
             "|it|Valore di uscita  "
             "|es|Valor de salida",
    .help = "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output value may be specified by an operator.  "
            "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  "
            "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie est définie   par l'utilisateur.  "
            "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
            "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, el valor de salida lo especifica el   operador. ",
    .defaultValue = ddDouble(0.0),
    .displayFormat = &kOutputValueFormat,
};

// ---------------------------------------------------------------------------
// Output status.  The quality offers the 25 codes of a measured value, the
// good codes of a cascade and the uncertain codes 24 and 25, all 35 but in
// MAN mode, where "not connected" (2) and "last usable value" (5) are left
// out.  The limit offers "below" (1) and "above" (2) only while the quality
// is neither good (32) nor good in a cascade (48).  In MAN mode both may be
// written, and an edit brings the limit in line with the quality.
//
// The value tests stand first in the runs, so that a builder reads the
// value before it adds the first code.
// ---------------------------------------------------------------------------
constexpr DDValueRun kOutputQualityRuns[] = {
    // MAN: 33 codes.
    {kQualityCodes + kQualityGood, kQualityGoodCount, 1},
    {kCascadeQualityCodes, ddCount(kCascadeQualityCodes), 1},
    {kQualityCodes + kQualityUncertain, kQualityUncertainCount, 1},
    {kOutputUncertainCodes, ddCount(kOutputUncertainCodes), 1},
    {kQualityCodes + kQualityBad + 0, 2, 1},
    {kQualityCodes + kQualityBad + 3, 2, 1},
    {kQualityCodes + kQualityBad + 6, 2, 1},
    // Any other mode: 35 codes.
    {kQualityCodes + kQualityGood, kQualityGoodCount, -1},
    {kCascadeQualityCodes, ddCount(kCascadeQualityCodes), -1},
    {kQualityCodes + kQualityUncertain, kQualityUncertainCount, -1},
    {kOutputUncertainCodes, ddCount(kOutputUncertainCodes), -1},
    {kQualityCodes + kQualityBad, kQualityBadCount, -1},
};

// The limit codes of a status whose quality holds one of the good codes
// (value test 1): OK and constant only; otherwise all four.
constexpr DDValueRun kStatusLimitRuns[] = {
    {kLimitCodes + 0, 1, 1},
    {kLimitCodes + 3, 1, 1},
    {kLimitCodes, ddCount(kLimitCodes), -1},
};

// Holds when the output quality equals 32 or 48. Both comparisons sit in one group with count 2.
// The limit record uses this as its value test, so kStatusLimitRuns narrows the limit to two codes
// only while this condition holds.
constexpr DDCondition kOutputQualityGood[] = {
    {{{{ddEq(ID_func1_AI_out_status_quality, 32), ddEq(ID_func1_AI_out_status_quality, 48)}, 2}}, 1, false}};

// The action carries kTargetModeIsMan as its condition, so the limit method runs after an edit
// only in MAN mode. The simulated status uses kSetStatusLimit instead, which has no condition.
constexpr DDAction kSetStatusLimitInMan[] = {{ID_method_set_status_limit_1, kTargetModeIsMan}};
// The quality and the limit share this list, so editing either one runs the same method. This
// keeps the limit in line whichever half of the output status changes.
constexpr DDActionList kOutputStatusActions[] = {{DD_POST_EDIT, kSetStatusLimitInMan, ddCount(kSetStatusLimitInMan)}};

// The record's value test is the MAN condition. Runs flagged 1 apply while the mode is MAN and
// runs flagged -1 apply otherwise, so the list offered changes with the mode at each request. The
// runs reach outside the quality table into the cascade and output-uncertain tables, which is why
// this record does not use a single index range.
constexpr DDVariableRecord kVariable_func1_AI_out_status_quality = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_15,
    .handling = DDHandling::CHOSEN,
    .writableWhen = kTargetModeIsMan,
    .order = DD_ORDER_ACTIONS_BEFORE_HANDLING,
    .label = kQualityLabel,
    .help = kOutputStatusHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .runs = kOutputQualityRuns,
    .runCount = ddCount(kOutputQualityRuns),
    .valueTests = kTargetModeIsMan,
    .actions = kOutputStatusActions,
    .actionListCount = ddCount(kOutputStatusActions),
};

// maxIndex 3 spans the four limit codes. The value test here is the quality, not the mode. For
// example, when the quality reads 32, only the entries at offsets 0 and 3 of kLimitCodes are
// offered; when it reads anything else, all four are. Writability still follows the MAN mode.
constexpr DDVariableRecord kVariable_func1_AI_out_status_limit = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_15,
    .handling = DDHandling::CHOSEN,
    .writableWhen = kTargetModeIsMan,
    .order = DD_ORDER_ACTIONS_BEFORE_HANDLING,
    .label = kLimitLabel,
    .help = kOutputStatusHelp,
    .maxIndex = 3,
    .runs = kStatusLimitRuns,
    .runCount = ddCount(kStatusLimitRuns),
    .valueTests = kOutputQualityGood,
    .actions = kOutputStatusActions,
    .actionListCount = ddCount(kOutputStatusActions),
};

// ---------------------------------------------------------------------------
// Decimal point, linearisation type, fail-safe behaviour
// ---------------------------------------------------------------------------
constexpr DDEnumEntry kDecimalPointValues[] = {
    {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
};

// The decimal point drives the display formats of the four limits, the hysteresis and the output
// value. Its eight entries match the eight cases of each format table. The default 2 gives ".2e"
// for the limits and ".2f" for a normal output.
constexpr DDVariableRecord kVariable_func1_AI_out_decimal_point = {
    .type = DD_TYPE_INTEGER,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Decimal Point  "
             "|de|Dezimalpunkt  "
             "|fr|Point décimal  "
             "|it|Punto decimale  "
             "|es|Punto decimal",
    .help = "The number of digits to the right of the decimal point.  "
            "|de|Die Stellenanzahl nach dem Dezimalpunkt.  "
            "|fr|Nombre de positions à droite du point décimal.  "
            "|it|Cifre dopo la virgola.  "
            "|es|El número de dígitos a la derecha del punto decimal. ",
    .defaultValue = ddInt(2),
    .entries = kDecimalPointValues,
    .entryCount = ddCount(kDecimalPointValues),
};

// Only the value 0 is listed, so linear is the sole choice offered for the linearisation type.
constexpr DDEnumEntry kLinearisationTypes[] = {
    {0, "linear  "
        "|de|Linear"},
};

// The label and help come from the shared text tables, not from literals in this file. The default
// 0 is the only listed entry.
constexpr DDVariableRecord kVariable_func1_AI_lin_type = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kCharacterizationTypeLabel,
    .help = kCharacterizationTypeHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kLinearisationTypes,
    .entryCount = ddCount(kLinearisationTypes),
};

// Three fail-safe reactions are numbered 0 to 2. Each text is tagged by language in the same way
// as the labels.
constexpr DDEnumEntry kFailSafeTypes[] = {
    {0, "Default value is used as output value.  "
        "|de|Der Ersatzwert wird in den Ausgangswert übernommen  "
        "|fr|La valeur de remplacement sera prise comme valeur de sortie  "
        "|it|Il valore sostitutivo viene acquisito dall'uscita  "
        "|es|El valor de salida adopta el valor de sustitución"},
    {1, "Storing last valid Output Value.  "
        "|de|Speichern des letzten gültigen Ausgangswerts.  "
        "|fr|Enregistrement de la dernière valeur de sortie  "
        "|it|Salvataggio dell'ultimo valore di uscita.  "
        "|es|Guardando el último valor de salida."},
    {2, "The calculated output value is incorrect  "
        "|de|Am Ausgang liegt der falsch berechnete Meßwert an  "
        "|fr|La valeur de sortie est incorrecte  "
        "|it|Il valore di misura applicato all'uscita è errato  "
        "|es|La salida tiene aplicado un valor de medida incorrecto."},
};

// The default 1 selects storing the last valid output value as the reaction. The help text
// describes when the selected reaction applies.
constexpr DDVariableRecord kVariable_func1_AI_FSafeType = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Fail Safe Mode  "
             "|de|Ausfallverhalten  "
             "|fr|Comportement en cas de panne  "
             "|it|Comportamento in caso di guasto  "
             "|es|Comportamiento en caso de fallo",
    .help = "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'.  "
            "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' gemeldet wird.  "
            "|fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne 'aller en position   de sécurité' est signalé.   "
            "|it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del set point (attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'.  "
            "|es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica 'Pasa a autoprotección'.",
    .maxIndex = 0,
    .defaultValue = ddInt(1),
    .entries = kFailSafeTypes,
    .entryCount = ddCount(kFailSafeTypes),
};

// A float in the output's unit. Its default is given as the integer 0.
constexpr DDVariableRecord kVariable_func1_AI_FSafeValue = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Fail Safe Default Value  "
             "|de|Sicherheits-Vorgabewert  "
             "|fr|Valeur de sécurité par défaut  "
             "|it|Valore di sicurezza prefissato  "
             "|es|Valor predeterminado de autoprotección",
    .help = "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of this parameter is the same as the OUT one.  "
            "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
            "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie.  "
            "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita",
    .defaultValue = ddInt(0),
};

// ---------------------------------------------------------------------------
// Simulation: a value with its status, and the switch.  The simulated
// quality offers the 25 codes of a measured value but 2 and 5; its limit
// follows it as the output's does.  An edit of either brings the limit in
// line with the quality.
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_func1_AI_simulate_value = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_11 | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Simulation Value  "
             "|de|Simulationswert  "
             "|fr|Valeur de simulation  "
             "|it|Valore di simulazione  "
             "|es|Valor de simulación",
    .help = "Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input to the function block.  "
            "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den Funktionsblock verwendet.  "
            "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur.  "
            "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di simulazione come ingresso per il blocco   funzionale.  "
            "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de simulación es usa como la entrada al bloque funcional. ",
    .defaultValue = ddDouble(0.0),
};

// None of these runs sets the third field, and the simulated quality record names no value test,
// so every run is offered at each request regardless of mode. The three bad pairs start at offsets
// 0, 3 and 6, which leaves out the entries at offsets 2 and 5 of the bad block. Unlike the
// output's runs, no cascade or output-uncertain codes appear.
constexpr DDValueRun kSimulatedQualityRuns[] = {
    {kQualityCodes + kQualityGood, kQualityGoodCount},
    {kQualityCodes + kQualityUncertain, kQualityUncertainCount},
    {kQualityCodes + kQualityBad + 0, 2},
    {kQualityCodes + kQualityBad + 3, 2},
    {kQualityCodes + kQualityBad + 6, 2},
};

// This is the simulated counterpart of kOutputQualityGood: it holds when the simulated quality is
// 32 or 48. It gates the simulated limit in the same way the output quality gates the output
// limit.
constexpr DDCondition kSimulatedQualityGood[] = {
    {{{{ddEq(ID_func1_AI_simulate_status_quality, 32), ddEq(ID_func1_AI_simulate_status_quality, 48)}, 2}},
     1,
     false}};

// Unlike the output's action, this one has no mode condition. It calls the same limit method as
// the output status after every edit.
constexpr DDAction kSetStatusLimit[] = {{ID_method_set_status_limit_1}};
// The simulated quality and the simulated limit both attach this list, so editing either runs the
// method unconditionally.
constexpr DDActionList kSimulatedStatusActions[] = {{DD_POST_EDIT, kSetStatusLimit, ddCount(kSetStatusLimit)}};

// The record is READ_WRITE, not CHOSEN, so the simulated quality can be written in any mode.
// Without a value test, its runs form one fixed list of codes.
constexpr DDVariableRecord kVariable_func1_AI_simulate_status_quality = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_11 | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .order = DD_ORDER_ACTIONS_BEFORE_HANDLING,
    .label = kQualityLabel,
    .help = kSimulatedStatusHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .runs = kSimulatedQualityRuns,
    .runCount = ddCount(kSimulatedQualityRuns),
    .actions = kSimulatedStatusActions,
    .actionListCount = ddCount(kSimulatedStatusActions),
};

// The simulated limit reuses kStatusLimitRuns with the simulated quality as its test. For example,
// a simulated quality of 48 offers only the entries at offsets 0 and 3; any other quality offers
// all four.
constexpr DDVariableRecord kVariable_func1_AI_simulate_status_limit = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_11 | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .order = DD_ORDER_ACTIONS_BEFORE_HANDLING,
    .label = kLimitLabel,
    .help = kSimulatedStatusHelp,
    .maxIndex = 3,
    .runs = kStatusLimitRuns,
    .runCount = ddCount(kStatusLimitRuns),
    .valueTests = kSimulatedQualityGood,
    .actions = kSimulatedStatusActions,
    .actionListCount = ddCount(kSimulatedStatusActions),
};

// The simulation switch has two positions, 0 for disabled and 1 for enabled.
constexpr DDEnumEntry kSimulationSwitch[] = {
    {0, "Disabled  "
        "|de|Gesperrt  "
        "|fr|Inhibé  "
        "|it|Disabilitato  "
        "|es|Inhibido"},
    {1, "Enabled  "
        "|de|Freigegeben  "
        "|fr|Validé  "
        "|it|Abilitato  "
        "|es|Habilitado"},
};

// The default 0 leaves simulation disabled until a user enables it.
constexpr DDVariableRecord kVariable_func1_AI_simulation_enabled = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Simulation  "
             "|de|Simulation  "
             "|fr|Simulation  "
             "|it|Simulazione  "
             "|es|Simulación",
    .help = "Enable or disable of the Simulation  "
            "|de|Simulation freigeben oder sperren.  "
            "|fr|Libérer ou verrouiller la simulation.  "
            "|it|Abilita o blocca la simulazione.  "
            "|es|Habilitar o inhabilitar la simulación.",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSimulationSwitch,
    .entryCount = ddCount(kSimulationSwitch),
};

// ---------------------------------------------------------------------------
// Output unit text: the user's own name of an output unit that the unit
// codes lack.
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_func1_AI_out_unit_text = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Out unit text  "
             "|de|Benutzerspezifische Einheit  "
             "|fr|Unité spécifique à l'utilisateur  "
             "|it|Unità specificata dall'utente  "
             "|es|Unidad personalizada",
    .help = "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has the possibility to write the specific   text in this parameter. The unit code is then equal to the 'textual   unit definition'.  "
            "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist dann gleich   'textual unit definition'.  "
            "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités (voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   ('textual unit definition')  "
            "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla definizione unitaria testuale.  "
            "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'.",
};

// ---------------------------------------------------------------------------
// Placeholders for the fields of the output scale that a read command does
// not deliver to a variable of their own: only their type and width count.
// They carry only the empty label, and no help, default or handling.
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_dummy_2bytes_value = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
};

// A one-byte unsigned placeholder, used in the same way as the two-byte one above.
constexpr DDVariableRecord kVariable_dummy_1byte_value = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
};

// A float placeholder. It names no size, so its width comes from the float type alone.
constexpr DDVariableRecord kVariable_dummy_float_value = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
};
