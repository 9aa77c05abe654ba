// The transducer block's measured values with their status, and the held
// temperatures.  A measured value is displayed with as many digits after
// the decimal point as the local display setting (matrix position V0H3)
// currently says.
#include "variables/BlockTables.h"
#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

namespace {

// Digits after the decimal point, 0 to 7; any other setting keeps "%G".
constexpr DDCase kDecimalFormats[] = {
    {0, ddText(".0f")}, {1, ddText(".1f")}, {2, ddText(".2f")}, {3, ddText(".3f")},
    {4, ddText(".4f")}, {5, ddText(".5f")}, {6, ddText(".6f")}, {7, ddText(".7f")},
};
// The format is chosen from the value V0H3 holds at the time of display. At V0H3's default of 1,
// ".1f" shows 12.345 as 12.3. The V0H3 record allows at most 3, so ".4f" to ".7f" are reached only
// if the value goes past that bound.
constexpr DDChoice kDisplayDecimals = {
    .whenHolds = {ID_trans1_display_format_V0H3, kDecimalFormats, ddCount(kDecimalFormats)},
};

// A measured value: read only, without a default, displayed as set.
constexpr DDVariableRecord kMeasuredValue = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .displayFormat = &kDisplayDecimals,
};

// A held temperature: reset by writing it.
constexpr DDVariableRecord kHeldTemperature = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .defaultValue = ddDouble(0.0),
};

}  // namespace

// ---------------------------------------------------------------------------
// Measured values
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_trans1_primary_value_value =
    withTexts(kMeasuredValue,
              "Measured Value  "
              "|de|Meßwert  "
              "|fr|Valeur de mesure  "
              "|it|Valore di misura  "
              "|es|Valor medido",
              "The measured, corrected and trimmed value at the transmitter output.   The measured value is processed further in the function block.  "
              "|de|Der gemessene, korrigierte und abgeglichene Wert am Ausgang des Meßumformers.   Der Meßwert wird im Funktionsblock weiterverarbeitet.  "
              "|fr|La valeur mesurée, corrigée et compensée à la sortie du transmetteur.   La valeur de mesure est traitée dans le bloc fonctionnel.  "
              "|it|Valore di misura, corretto e adeguato all'uscita del trasduttore.   Il valore di misura viene elaborato ulteriormente nel blocco funzionale.  "
              "|es|El valor medido, corregido y calibrado a la salida del transductor   de medida. El valor medido se continúa procesando en el bloque de función.");

// Like the other five users of kMeasuredValue, it is a read-only float that follows V0H3's
// decimals. A change to kMeasuredValue affects all six.
constexpr DDVariableRecord kVariable_trans1_level =
    withTexts(kMeasuredValue,
              "Measured Value (Level)  "
              "|de|Meßwert (Füllstand)  "
              "|fr|Valeur de mesure (niveau)  "
              "|it|Valore di misura (Livello di riempimento)  "
              "|es|Valor medido (nivel)",
              "The measured process level value. Level contains the same value as   volume when linearization type = linear.  "
              "|de|Der gemessene Füllstand. Wenn als Linearisierungstyp LINEAR eingestellt   ist, erscheint hier derselbe Wert wie beim Volumen.  "
              "|fr|Niveau mesuré. Si type de linéarisation sélectionné est LINEAIRE,   la valeur indiquée est la même que celle du volume.  "
              "|it|Livello di riempimento misurato. Se il tipo di linearizzazione è   impostato su LINEARE, appare qui lo stesso valore del volume.  "
              "|es|El nivel medido. Aquí se visualiza el mismo valor que en el volumen   cuando se ha seleccionado LINEAL como tipo de linealización.");

// It takes its type, class mask, handling and format from kMeasuredValue, and only the two texts
// are given here.
constexpr DDVariableRecord kVariable_trans1_sensor_value =
    withTexts(kMeasuredValue,
              "Sensor Value  "
              "|de|Sensorwert  "
              "|fr|Valeur de capteur  "
              "|it|Valore trasduttore  "
              "|es|Valor del sensor",
              "The physical value of the sensor.  "
              "|de|Der physikalische Wert des Sensors.  "
              "|fr|Valeur physique du capteur.  "
              "|it|Il valore fisico del trasduttore.  "
              "|es|Valor físico del sensor. ");

// This label and help have texts in English, German, French and Italian only; most other measured
// values also have Spanish.
constexpr DDVariableRecord kVariable_trans1_secondary_value_1_value =
    withTexts(kMeasuredValue,
              "Wert (Secondary Value 1)  "
              "|de|Wert (Sekundärvariable 1)  "
              "|fr|Valeur (variable secondaire 1)  "
              "|it|Valore (variabile secondaria 1)",
              "Secondary_Value_1 is Level + Level_Offset and the status of the transducer   block. The unit is defined in Secondary_Value_1_Unit. It can be connected   to a second Analog Input Block.  "
              "|de|Secondary_Value_1 ist Level + Level_Offset und der Status des Transducer   Blocks. Die Einheit ist in der Secondary_Value_1_Unit definiert.   Er kann mit  einer zweiten Analog-Blockeinheit verbunden sein.  "
              "|fr|La variable secondaire 1 est constituée du niveau, de l'offset du   niveau et de l'état du bloc transducteur. L'unité est définie dans   Secondary_Value_1_Unit. Elle peut être connectée à un second bloc   d'entrée analogique  "
              "|it|Variabile secondaria 1: è costituita da: livello, offset di livello   e stato del blocco trasduttore. I valori sono definiti nella Secondary_Value_1_Unit.   e possono essere collegati ad un secondo blocco d'ingresso analogico");

// Built like secondary value 1 and with the same four languages. Its status pair is defined at the
// end of this file.
constexpr DDVariableRecord kVariable_trans1_secondary_value_2_value =
    withTexts(kMeasuredValue,
              "Wert (Secondary Value 2)  "
              "|de|Wert (Sekundärvariable 2)  "
              "|fr|Valeur (variable secondaire 2)  "
              "|it|Valore (variabile secondaria 2)",
              "Secondary_Value_2 is Sensor_Value + Sensor_Offset and the status   of the transducer block. The unit is defined in Secondary_Value_2_Unit.   It can be connected to a third Analog Input Block.  "
              "|de|Secondary_Value_2 ist Sensor_Value + Sensor_Offset und der Status   des Transducer Blocks. Die Einheit ist in der Secondary_Value_2_Unit   definiert. Er kann mit  einer dritten Analog-Blockeinheit verbunden sein..  "
              "|fr|La variable secondaire 2 est constituée de la valeur du capteur,   de l'offset du capteur et de l'état du bloc transducteur. L'unité   est définie dans Secondary_Value_2_Unit. Elle peut être connectée   à un troisième bloc d'entrée analogique.  "
              "|it|Variabile secondaria 2: è costituita da: variabile del trasduttore,   offset del trasduttore e stato del blocco trasduttore. I valori sono   definiti nella Secondary_Value_2_Unit. e possono essere collegati   ad un terzo blocco d'ingresso analogico.");

// It follows the V0H3 format, but the held maximum and minimum below use kHeldTemperature, which
// has no display format.
constexpr DDVariableRecord kVariable_trans1_temperature =
    withTexts(kMeasuredValue,
              "Process Temperature  "
              "|de|Prozeßtemperatur  "
              "|fr|Température de processus  "
              "|it|Temperatura di processo  "
              "|es|Temperatura de proceso",
              "Measured sensor temperature.  "
              "|de|Gemessene Sensortempertatur.  "
              "|fr|Température de capteur mesurée.  "
              "|it|Temperatura del trasduttore misurata.  "
              "|es|Temperatura medida del sensor.");

// ---------------------------------------------------------------------------
// Held temperatures
// ---------------------------------------------------------------------------
extern const char kMaxTemperatureHelp[] = "Holds the maximum process temperature. A write access to this parameter   resets to the current value.  "
                                          "|de|Hält die maximale Prozeßtemperatur. Der Parameter wird durch einen   Schreibzugriff zurückgesetzt.  "
                                          "|fr|Garde la température de processus maximale. Le paramètre est remis   a zéro par un accès en écriture.  "
                                          "|it|Mantiene la temperatura di processo massima. Il parametro viene azzerato   attraverso un accesso in scrittura.  "
                                          "|es|Mantiene al máximo la temperatura de proceso. Un acceso de escritura   a este parámetro lo reposiciona a su valor actual.";

// It uses the extern help text, which other files can also name. Its base, kHeldTemperature, makes
// it writable with a default of 0.0 and sets no format, so its decimals do not follow V0H3.
constexpr DDVariableRecord kVariable_trans1_max_temperature =
    withTexts(kHeldTemperature,
              "Process Temperature Max  "
              "|de|Prozeßtemperatur Max  "
              "|fr|Température de processus max.  "
              "|it|Temperatura di processo max  "
              "|es|Temperatura de proceso máx.",
              kMaxTemperatureHelp);

// Built like the maximum from kHeldTemperature, but its help text stays local to this record.
constexpr DDVariableRecord kVariable_trans1_min_temperature =
    withTexts(kHeldTemperature,
              "Process Temperature Min  "
              "|de|Prozeßtemperatur Min  "
              "|fr|Température de processus min.  "
              "|it|Temperatura di processo min.  "
              "|es|Temperatura de proceso mín.",
              "Holds the minimum process temperature. A write access to this parameter   resets to the current value.  "
              "|de|Hält die minimale Prozeßtemperatur. Der Parameter wird durch einen   Schreibzugriff zurückgesetzt.  "
              "|fr|Garde la température de processus minimale. Le paramètre est remis   a zéro par un accès en écriture.  "
              "|it|Mantiene la temperatura di processo minima. Il parametro viene azzerato   attraverso un accesso in scrittura.  "
              "|es|Mantiene al mínimo la temperatura de proceso. Un acceso de escritura   a este parámetro lo reposiciona a su valor actual.");

// ---------------------------------------------------------------------------
// Status of the measured values
// ---------------------------------------------------------------------------
constexpr DDVariableRecord kVariable_trans1_primary_value_status_quality = kMeasuredStatusQuality;
// Each quality and limit record is a copy-initialized constexpr copy of one of the two shared
// status records, so the three pairs are alike and change only through those two.
constexpr DDVariableRecord kVariable_trans1_primary_value_status_limit = kMeasuredStatusLimit;
// Secondary values 1 and 2 get the same pair as the primary value. Level, sensor value and
// temperature get no status records in this file.
constexpr DDVariableRecord kVariable_trans1_secondary_value_1_status_quality = kMeasuredStatusQuality;
constexpr DDVariableRecord kVariable_trans1_secondary_value_1_status_limit = kMeasuredStatusLimit;
constexpr DDVariableRecord kVariable_trans1_secondary_value_2_status_quality = kMeasuredStatusQuality;
constexpr DDVariableRecord kVariable_trans1_secondary_value_2_status_limit = kMeasuredStatusLimit;
