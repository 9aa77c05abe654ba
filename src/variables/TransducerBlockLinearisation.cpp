// The transducer block's linearisation: the linearisation type with the
// lying cylinder's dimensions, the variables that control the table's
// transfer, and the table itself, 31 points of an input value x and an
// output value y each, which the records below are generated for.
#include <array>
#include <cstdint>

#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

namespace {

// ---------------------------------------------------------------------------
// Linearisation type and table control
// ---------------------------------------------------------------------------
constexpr DDEnumEntry kLinearisationTypes[] = {
    {0, "linear  "
        "|de|Linear", "Linear  "
                                         "|de|Linear  "
                                         "|fr|Linéaire  "
                                         "|it|Lineare  "
                                         "|es|Lineal"},
    {1, "Activate table  "
        "|de|Tabelle aktivieren"},
    {240, "Manual  "
          "|de|Manuell"},
    {241, "Semi automatic  "
          "|de|Halb-Automatisch"},
    {242, "Clear  "
          "|de|Löschen"},
    {20, "Level cylindric lying  "
         "|de|Füllstand zylindrisch liegend"},
};

// Codes run from 0 to 6 without gaps, and each has five languages. The status record below takes
// its texts from this list and sets maxIndex to 6, the last code here.
constexpr DDEnumEntry kTableStates[] = {
    {0, "Not initialized  "
        "|de|Nicht initialisiert  "
        "|fr|Non initialisé  "
        "|it|Non inizializzato  "
        "|es|No inicializado"},
    {1, "Good  "
        "|de|Gut  "
        "|fr|Bon  "
        "|it|Buono  "
        "|es|Bueno"},
    {2, "Characterization: Not monotonous increasing  "
        "|de|Kennlinie: Nicht monoton steigend  "
        "|fr|Caractéristique : Croissant, non monotone  "
        "|it|Curva caratteristica: crescente non monotona  "
        "|es|Curva característica: No crece monótonamente"},
    {3, "Characterization: Not monotonous decreasing  "
        "|de|Kennlinie: Nicht monoton fallend  "
        "|fr|Caractéristique : Décroissant non monotone  "
        "|it|Curva caratteristica: decrescente non monotona  "
        "|es|Curva característica: No decrece monótonamente"},
    {4, "Not enough values transmitted  "
        "|de|Nicht genug Werte übertragen  "
        "|fr|Nombre de valeurs transmises insuffisant  "
        "|it|Non sono stati trasmessi sufficienti valori  "
        "|es|No se transmitieron suficientes valores"},
    {5, "Too many values transmitted  "
        "|de|Zuviel Werte übertragen  "
        "|fr|Nombre de valeurs transmises trop important   "
        "|it|Sono stati trasmessi troppi valori  "
        "|es|Se transmitieron demasiados valores"},
    {6, "Gradient of edge too high  "
        "|de|Steigung der Flanke zu hoch  "
        "|fr|Gradient du front trop élevé  "
        "|it|Gradiente del fronte troppo elevato  "
        "|es|Demasiada gradiente en el flanco"},
};

// A table point's couple may be written while the table is entered by hand
// (240); its output value also while it is taken semi-automatically (241).
constexpr DDCondition kManualTable = {{{{ddEq(ID_trans1_lin_type, 240)}, 1}}, 1, false};
// Both equality tests sit in one group whose count is 2. kManualTable has a single test with count
// 1. By the comment above, either value of the linearisation type makes a y value writable.
constexpr DDCondition kManualOrSemiAutomaticTable = {
    {{{ddEq(ID_trans1_lin_type, 240), ddEq(ID_trans1_lin_type, 241)}, 2}}, 1, false};

// A float within -19999 to 19999.
constexpr DDVariableRecord boundedValue(std::uint32_t classMask, const char* label, const char* help,
                                        DDValue defaultValue, DDHandling handling = DDHandling::NONE,
                                        const DDCondition* writableWhen = nullptr) {
    // Fields not named here keep the defaults of DDVariableRecord. The range is given as integers
    // although the type is float. The caller picks the default's kind: the cylinder records pass
    // ddInt(100), and the current couple passes ddDouble(0.0). Without a condition, writableWhen
    // stays null.
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = classMask,
        .handling = handling,
        .writableWhen = writableWhen,
        .label = label,
        .help = help,
        .defaultValue = defaultValue,
        .minimum = ddInt(-19999),
        .maximum = ddInt(19999),
    };
}

// A one-byte count or code of the table.
constexpr DDVariableRecord tableByte(std::uint32_t classMask, const char* label, const char* help,
                                     DDValue defaultValue, DDHandling handling) {
    // Unlike boundedValue, this sets no minimum or maximum. It fixes size 1 and takes the handling
    // from the caller, which is READ for the three counts and READ_WRITE for the operation mode.
    return {
        .type = DD_TYPE_UNSIGNED,
        .size = 1,
        .classMask = classMask,
        .handling = handling,
        .label = label,
        .help = help,
        .defaultValue = defaultValue,
    };
}

// The x and the y record of the current couple (211, 215) both carry this label, so they show the
// same text and differ only in handling, class mask and writable condition.
constexpr char kValueCoupleLabel[] = "X Y value couple  "
                                     "|de|X Y Wertepaar  "
                                     "|fr|X Y couple de valeurs  "
                                     "|it|Coppia di valori X Y";
// This is the shared help of the current couple. The per-point records further down use
// kOutputValueHelp and kInputValueHelp instead.
constexpr char kValueCoupleHelp[] = "The X_Y_VALUE parameter contains one value couple of the table  "
                                    "|de|Der X_Y_VALUE Parameter enthält ein Wertepaar der Tabelle.  "
                                    "|fr|Le paramètre X_Y_VALUE contient couple de valeurs du tableau.  "
                                    "|it|Parametri delle variabili x e y: Contengono una coppia di valori   indicata nella tabella.";

}  // namespace

// Marking these definitions extern gives the const arrays external linkage, so other files can
// refer to the same texts by name.
extern const char kCharacterizationTypeLabel[] = "Characterization Type  "
                                                 "|de|Kennlinientyp  "
                                                 "|fr|Type de caractéristique  "
                                                 "|it|Tipo curve caratteristiche  "
                                                 "|es|Tipo de característica";
// These five languages belong to the type record below, which is the variable the writable
// conditions test.
extern const char kCharacterizationTypeHelp[] = "Selects the type of linearization. The selection LINEAR means no   linearization.  "
                                                "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die Linearisierung ausgeschaltet ist.  "
                                                "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
                                                "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è disattivata.  "
                                                "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está desactivada";

// A one-byte enumeration with default 0 (linear). Its entries are listed as 0, 1, 240, 241, 242,
// 20, so codes and list positions differ. The conditions test 240 and 241, and the help texts of
// the diameter and volume tie them to 20.
constexpr DDVariableRecord kVariable_trans1_lin_type = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .label = kCharacterizationTypeLabel,
    .help = kCharacterizationTypeHelp,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kLinearisationTypes,
    .entryCount = ddCount(kLinearisationTypes),
};

// The default is 100 within ±19999. No writable condition is given, so the record does not test
// the linearisation type, even though its help names type 20.
constexpr DDVariableRecord kVariable_trans1_lin_diameter =
    boundedValue(DD_MASK_CONTAINED,
                 "Cylinder Diameter  "
                 "|de|Zylinderdurchmesser  "
                 "|fr|Diamètre de cylindre  "
                 "|it|Diametro del cilindro  "
                 "|es|Diámetro del cilindro",
                 "Diameter for cylindrical lying container in level units. It is used   when linearization type = cylindrical lying container.  "
                 "|de|Durchmesser für zylindrisches, liegendes Gefäß. Wird bei Linearisierungstyp   = zylindrisches, liegendes Gefäß benutzt.  "
                 "|fr|Diamètre d'un conteneur cylindrique couché. Utilisé pour le type   de linéarisation = conteneur cylindrique couché.  "
                 "|it|Diametro per contenitore cilindrico orizzontale. Usato per il tipo   di linearizzazione = contenitore cilindrico orizzontale.  "
                 "|es|Diámetro de un recipiente cilíndrico en posición tendida. Se utiliza   cuando el tipo de linealizacion = recipiente cilíndrico en posición   tendida. ",
                 ddInt(100));

// Built like the diameter: a default of 100, the same bounds and no condition.
constexpr DDVariableRecord kVariable_trans1_lin_volume =
    boundedValue(DD_MASK_CONTAINED,
                 "Cylinder Volume  "
                 "|de|Zylindervolumen  "
                 "|fr|Volume de cylindre  "
                 "|it|Volume cilindro  "
                 "|es|Volumen del cilindro",
                 "The complete volume of a cylindrical lying container.It is used when   linearization type = cylindrical lying container.  "
                 "|de|Gesamtvolumen eines zylindrischen, liegenden Gefäßes. Wird bei Linearisierungstyp   = zylindrisches, liegendes Gefäß benutzt  "
                 "|fr|Volume total d'un conteneur cylindrique couché. Utilisé pour le type   de linéarisation = conteneur cylindrique couché.  "
                 "|it|Volume complessivo di un contenitore cilindrico orizzontale. Usato   per il tipo di linearizzazione = contenitore cilindrico orizzontale.  "
                 "|es|El volumen completo de un recipiente cilíndrico en posición tendida.   Se utiliza cuando el tipo de linealización = recipiente cilíndrico   en posición tendida",
                 ddInt(100));

// Read only. Its default of 2 equals the minimum count's default (219), and the largest valid
// count is the 31 of the maximum record (233).
constexpr DDVariableRecord kVariable_trans1_tab_actual_number =
    tableByte(DD_MASK_CONTAINED,
              "Number of Coordinates  "
              "|de|Anzahl Stützstellen  "
              "|fr|Nombre de noeuds d'interpolation  "
              "|it|Numero di coordinate   "
              "|es|Número de coordinadas",
              "The actual number of coordinates stored in the device.  "
              "|de|Aktuelle Anzahl von Stützstellen, die im Gerät gespeichert sind.  "
              "|fr|Nombre actuel de noeuds d'interpolation mémorisés dans l'appareil.  "
              "|it|Numero di coordinate: numero effettivo di coordinate, memorizzato   nell'apparecchio.  "
              "|es|Número actual de coordinadas memorizadas en el aparato.",
              ddInt(2), DDHandling::READ);

// The entry selects the point whose couple the block currently holds,
// numbered from 1.  Its range ends at 11 although the table has 31 points.
constexpr DDVariableRecord kVariable_trans1_tab_entry = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .order = DD_ORDER_RANGE_BEFORE_DEFAULT,
    .label = "Coordinate No.  "
             "|de|Stützstellen-Nr.  "
             "|fr|No de noeud d'interpolation  "
             "|it|Punto d'intersezione.  "
             "|es|Índice coordinado",
    .help = "Defines the index to specify one point of the curve (user-defined   characteristic).  "
            "|de|Definiert den Index eines Punktes auf der Kurve (Anwenderlinearisierung).  "
            "|fr|Définit l'index d'un point sur une courbe (linéarisation utilisateur)  "
            "|it|Definisce il punto di riferimento sulla curva (linearizzazione utente).  "
            "|es|Define el índice de un punto de la curva (linealización definida   por el usuario)",
    .defaultValue = ddInt(1),
    .minimum = ddInt(1),
    .maximum = ddInt(11),
};

// The handling is CHOSEN and writing depends on kManualTable, so x is writable only while the type
// is 240. Unlike y, this record also carries DD_MASK_DYNAMIC.
constexpr DDVariableRecord kVariable_trans1_tab_x_value =
    boundedValue(DD_MASK_DYNAMIC | DD_MASK_CONTAINED, kValueCoupleLabel, kValueCoupleHelp, ddDouble(0.0),
                 DDHandling::CHOSEN, &kManualTable);

// The same texts and default as x, but writable under the wider condition, 240 or 241, and without
// DD_MASK_DYNAMIC.
constexpr DDVariableRecord kVariable_trans1_tab_y_value =
    boundedValue(DD_MASK_CONTAINED, kValueCoupleLabel, kValueCoupleHelp, ddDouble(0.0), DDHandling::CHOSEN,
                 &kManualOrSemiAutomaticTable);

// The default of 2 is the smallest count; the current count (174) starts there too.
constexpr DDVariableRecord kVariable_trans1_tab_min_number =
    tableByte(DD_MASK_CONTAINED,
              "Min Number of Coordinates  "
              "|de|Min Anzahl Stützstellen  "
              "|fr|Nombre min. de noeuds d'interpolation  "
              "|it|Numero minimo di coordinate   "
              "|es|Número mín. de coordinadas",
              "Defines the min. number of coordinates supported by the device.  "
              "|de|Minimale Anzahl von Stützstellen, die vom Gerät unterstützt werden.  "
              "|fr|Nombre minimum de noeuds d'interpolation pris en charge par un appareil.  "
              "|it|Numero minimo di coordinate che vengono supportati dall'apparecchio  "
              "|es|Mín número de coordinadas: define el mín. número de coordinadas soportadas   por el aparato. ",
              ddInt(2), DDHandling::READ);

// The default of 31 equals kPointCount and the maximum of the local count of used points.
constexpr DDVariableRecord kVariable_trans1_tab_max_number =
    tableByte(DD_MASK_CONTAINED,
              "Max Number of Coordinates  "
              "|de|Max Anzahl Stützstellen  "
              "|fr|Nombre max. de noeuds d'interpolation  "
              "|it|Numero massimo punti di coordinate   "
              "|es|Máx. número de coordinadas",
              "Defines the max. number of coordinates supported by the device.  "
              "|de|Maximale Anzahl von Stützstellen, die vom Gerät unterstützt werden.  "
              "|fr|Nombre maximum de noeuds d'interpolation pris en charge par un appareil.  "
              "|it|Numero massimo di coordinate che vengono supportati dall'apparecchio  "
              "|es|Define el máx. número de coordinadas soportadas por el aparato. ",
              ddInt(31), DDHandling::READ);

// Both help and default are empty: "" and a value-initialized DDValue. It can be read and written.
constexpr DDVariableRecord kVariable_trans1_tab_op_code =
    tableByte(DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
              "Operation Mode  "
              "|de|Betriebsart  "
              "|fr|Mode de fonctionnement  "
              "|it|Modo operativo  "
              "|es|Modo de operación", "", {},
              DDHandling::READ_WRITE);

// Read only, with texts from kTableStates. Its maxIndex of 6 matches that list's highest code; the
// type record uses 0 there.
constexpr DDVariableRecord kVariable_trans1_tab_status = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Status (Characterization)  "
             "|de|Status (Kennlinie)  "
             "|fr|Etat (caractéristique)  "
             "|it|Stato (curva caratteristica)  "
             "|es|Status (curva característica)",
    .help = "Current status of the transmitted configuration table.  "
            "|de|Aktueller Status der übertragenen Konfigurationstabelle.  "
            "|fr|Etat actuel du tableau de configuration transmis  "
            "|it|Stato attuale della tabella di configurazione trasmessa  "
            "|es|Estado actual de la tabla de configuración transferida",
    .maxIndex = 6,
    .entries = kTableStates,
    .entryCount = ddCount(kTableStates),
};

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

// The number of points in use, held by the host.
constexpr DDVariableRecord kVariable_trans1_tab_coordinate_number_loc = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .label = "Number of used Coordinates  "
             "|de|Anzahl benutzter Stützstellen",
    .help = "The actual number of used coordinates.  "
            "|de|Aktuelle Anzahl benutzter Stützstellen.",
    .defaultValue = ddInt(0),
    .minimum = ddInt(0),
    .maximum = ddInt(31),
};

namespace {

// This sizes the defaults, the labels and both action arrays, and it bounds every generating loop.
// It must equal the maximum count's default and the 31 uses of DD_TABLE_POINT, 0 to 30.
constexpr int kPointCount = 31;

// Point i is the pair y_i (identifier 517 + 2i), x_i (518 + 2i); point i is
// selected by method_set_tab_entry_<i> (645 + i).
static_assert(ID_trans1_tab_y_value_0 == 517 && ID_trans1_tab_x_value_0 == 518);
// With y_0 = 517, the last input value is 517 + 2·30 + 1 = 578, so the 62 identifiers form one
// unbroken run.
static_assert(ID_trans1_tab_x_value_30 == ID_trans1_tab_y_value_0 + 2 * (kPointCount - 1) + 1);
// The selecting methods run from method_set_tab_entry_0 to _30 without gaps, which lets
// selectPointActions add i to the first identifier.
static_assert(ID_method_set_tab_entry_30 == ID_method_set_tab_entry_0 + kPointCount - 1);

// Both values of point i default to i/30, written with six significant
// digits: the decimal literal, not the quotient.
constexpr double kPointDefaults[kPointCount] = {
    0.0,      0.0333333, 0.0666667, 0.1,      0.133333, 0.166667, 0.2,      0.233333,
    0.266667, 0.3,       0.333333,  0.366667, 0.4,      0.433333, 0.466667, 0.5,
    0.533333, 0.566667,  0.6,       0.633333, 0.666667, 0.7,      0.733333, 0.766667,
    0.8,      0.833333,  0.866667,  0.9,      0.933333, 0.966667, 1.0,
};

constexpr char kOutputValueHelp[] = "Output value of the coordinate. Defines the output value of the point   specified by the coordinate index (user-defined characteristic).  "
                                    "|de|Stützstellen-Ausgangswert. Definiert den Ausgangswert des über die   Stützstellen-Nr. bestimmten Punktes (Anwenderlinearisierung).  "
                                    "|fr|Valeur de sortie du noeud d'interpolation. Définit la valeur de sortie   du point déterminé par le biais du No de noeud d'interpolation (linéarisation   utilisateur).  "
                                    "|it|Valore di uscita delle coordinate. Definisce il valore di uscita   del punto di riferimento delle coordinate (linearizzazione utiente).  "
                                    "|es|Valor inicial de la coordinada: Define el valor inicial del punto   especificado a través del índice coordinado (linealización definida   por el usuario).";
constexpr char kInputValueHelp[] = "Input value of the coordinate. Defines the input value of the point   specified by the coordinate index (user-defined characteristic).  "
                                   "|de|Stützstellen-Eingangswert. Definiert den Eingangswert des über die   Stützstellen-Nr. bestimmten Punktes (Anwenderlinearisierung).  "
                                   "|fr|Valeur d'entrée du noeud d'interpolation. Définit la valeur d'entrée   du point déterminé par le biais du No de noeud d'interpolation (linéarisation   utilisateur).  "
                                   "|it|Valore di ingresso del punto di riferimento delle coordinate. Definisce   il valore di ingresso del punto di riferimento delle coordinate (linearizzazione utente).  "
                                   "|es|Valor de entrada de la coordinada: Define el valor de entrada del   punto especificado a través del índice coordinado (linealización   definida por el usuario). ";

// A point's label: ten blanks, the axis and the point number in brackets,
// "          y[0]" to "          y[30]".
struct PointLabel {
    // The longest label is 10 blanks plus axis, '[', two digits and ']', which makes 15
    // characters. The 16th byte stays zero and ends the string.
    char text[16];
};

// Both label sets are built at compile time: one call per axis, 31 labels each.
constexpr std::array<PointLabel, kPointCount> pointLabels(char axis) {
    // The empty braces zero every text, so the 14 or 15 characters written below are always
    // followed by a terminating zero.
    std::array<PointLabel, kPointCount> labels{};
    for (int i = 0; i < kPointCount; ++i) {
        char* out = labels[i].text;
        // Ten blanks come first, so every label starts indented by the same width.
        for (int blank = 0; blank < 10; ++blank) *out++ = ' ';
        *out++ = axis;
        *out++ = '[';
        // A tens digit is written only from 10 on. For i = 7 this gives "x[7]". For i = 23 it
        // writes '2' and then '3'. Since i stops at 30, two digits are enough.
        if (i >= 10) *out++ = static_cast<char>('0' + i / 10);
        *out++ = static_cast<char>('0' + i % 10);
        *out++ = ']';
    }
    // The array is returned by value into a constexpr object. The records keep pointers into that
    // object's texts.
    return labels;
}

// These objects live at namespace scope with static storage, so the text pointers passed by
// outputPoint and inputPoint stay valid.
constexpr auto kOutputLabels = pointLabels('y');
constexpr auto kInputLabels = pointLabels('x');

// Writing an output value may end the table's transfer.
constexpr DDAction kEndTableTransfer[] = {{ID_method_end_table_transfer}};
// One post-write list with a single action. All 31 output records point to this same array.
constexpr DDActionList kOutputActions[] = {{DD_POST_WRITE, kEndTableTransfer, ddCount(kEndTableTransfer)}};

// Before its input value is read or written a point is selected; writing
// the first point's input value opens the table's transfer first.
constexpr std::array<DDAction, kPointCount> selectPointActions() {
    // Slot i will hold the identifier of the method that selects point i.
    std::array<DDAction, kPointCount> actions{};
    // The identifier is narrowed to std::int16_t. For i = 30 this is method_set_tab_entry_0 + 30,
    // following the assertion at 302.
    for (int i = 0; i < kPointCount; ++i) actions[i] = {static_cast<std::int16_t>(ID_method_set_tab_entry_0 + i)};
    return actions;
}
// The lists built below point to single elements of this array, so it must outlive them. It does,
// because it has static storage.
constexpr auto kSelectPoint = selectPointActions();
// Starting the transfer is listed before selecting point 0. Per the comment above, the transfer is
// opened first and point 0 is selected after it.
constexpr DDAction kStartTransferAndSelectFirst[] = {{ID_method_start_table_transfer}, {ID_method_set_tab_entry_0}};

using InputActionLists = std::array<DDActionList, 2>;

// Each point gets two lists. Slot 0 is run before a read, and slot 1 is run before a write.
constexpr std::array<InputActionLists, kPointCount> inputActionLists() {
    std::array<InputActionLists, kPointCount> lists{};
    for (int i = 0; i < kPointCount; ++i) {
        // The list points to a single element, kSelectPoint[i], with count 1, so a read of x_i
        // selects point i.
        lists[i][0] = {DD_PRE_READ, &kSelectPoint[i], 1};
        // Only point 0's pre-write list holds two actions, start and select. Points 1 to 30 only
        // select themselves before a write.
        lists[i][1] = i == 0 ? DDActionList{DD_PRE_WRITE, kStartTransferAndSelectFirst,
                                            ddCount(kStartTransferAndSelectFirst)}
                             : DDActionList{DD_PRE_WRITE, &kSelectPoint[i], 1};
    }
    // Each entry copies the two lists. Their action pointers still refer to kSelectPoint and
    // kStartTransferAndSelectFirst.
    return lists;
}
// inputPoint passes kInputActions[i].data() and a count of 2, so this array must keep static
// storage as well.
constexpr auto kInputActions = inputActionLists();

// A value of point i: a float block parameter that may be read and
// written, with the point's default and its actions.
constexpr DDVariableRecord tablePoint(int i, const char* label, const char* help, const DDActionList* actions,
                                      std::uint8_t actionListCount) {
    // Unlike boundedValue, this sets no range and no writable condition. The default comes from
    // kPointDefaults[i], so point 3's x and y both start at 0.1.
    return {
        .type = DD_TYPE_FLOAT,
        .classMask = DD_MASK_CONTAINED,
        .handling = DDHandling::READ_WRITE,
        .label = label,
        .help = help,
        .defaultValue = ddDouble(kPointDefaults[i]),
        .actions = actions,
        .actionListCount = actionListCount,
    };
}

// Output point 5 gets the label "          y[5]", the default 0.166667 and the shared post-write
// action that ends the transfer.
constexpr DDVariableRecord outputPoint(int i) {
    // ddCount(kOutputActions) is 1, the single post-write list.
    return tablePoint(i, kOutputLabels[i].text, kOutputValueHelp, kOutputActions, ddCount(kOutputActions));
}

// The second and the last input value carry the output values' help.
constexpr DDVariableRecord inputPoint(int i) {
    // For i = 1 and i = 30 the input record takes kOutputValueHelp; every other i takes
    // kInputValueHelp. Each input point carries its own pair of action lists.
    return tablePoint(i, kInputLabels[i].text, i == 1 || i == kPointCount - 1 ? kOutputValueHelp : kInputValueHelp,
                      kInputActions[i].data(), static_cast<std::uint8_t>(kInputActions[i].size()));
}

}  // namespace

// The names are formed by token pasting, so the argument must be a literal number. For 4, the
// checks require y_4 = 525, x_4 = 526 and the selecting method to be method_set_tab_entry_0 + 4.
// It then defines the y record before the x record.
#define DD_TABLE_POINT(i)                                                                        \
    static_assert(ID_trans1_tab_y_value_##i == ID_trans1_tab_y_value_0 + 2 * (i));               \
    static_assert(ID_trans1_tab_x_value_##i == ID_trans1_tab_y_value_##i + 1);                   \
    static_assert(ID_method_set_tab_entry_##i == ID_method_set_tab_entry_0 + (i));               \
    constexpr DDVariableRecord kVariable_trans1_tab_y_value_##i = outputPoint(i);                \
    constexpr DDVariableRecord kVariable_trans1_tab_x_value_##i = inputPoint(i);

// There must be exactly one call for each i from 0 to 30. The assertions at 301 and 302 check only
// the ends of the identifier runs.
DD_TABLE_POINT(0)
DD_TABLE_POINT(1)
DD_TABLE_POINT(2)
DD_TABLE_POINT(3)
DD_TABLE_POINT(4)
DD_TABLE_POINT(5)
DD_TABLE_POINT(6)
DD_TABLE_POINT(7)
DD_TABLE_POINT(8)
DD_TABLE_POINT(9)
DD_TABLE_POINT(10)
DD_TABLE_POINT(11)
DD_TABLE_POINT(12)
DD_TABLE_POINT(13)
DD_TABLE_POINT(14)
DD_TABLE_POINT(15)
DD_TABLE_POINT(16)
DD_TABLE_POINT(17)
DD_TABLE_POINT(18)
DD_TABLE_POINT(19)
DD_TABLE_POINT(20)
DD_TABLE_POINT(21)
DD_TABLE_POINT(22)
DD_TABLE_POINT(23)
DD_TABLE_POINT(24)
DD_TABLE_POINT(25)
DD_TABLE_POINT(26)
DD_TABLE_POINT(27)
DD_TABLE_POINT(28)
DD_TABLE_POINT(29)
DD_TABLE_POINT(30)

#undef DD_TABLE_POINT
