// The methods' texts: labels, help texts and the texts that bodies show.
// Texts are exact, blanks, tabs, line feeds and misspellings included; none
// of them goes through a format function ("%{0}" and "5 %" stay as they are).
#pragma once

// Labels and help texts ---------------------------------------------------------------
inline constexpr char kNoLabel[] = "";
// A help of kNoHelp makes buildMethod skip putHelp, while kNoLabel is still passed to putLabel as
// an empty text.
inline constexpr const char* kNoHelp = nullptr;

// The label of method_phys_factory_reset_params, which its body also shows.
inline constexpr char kFactoryResetText[] =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
    "fornitura  |es|Reposición al estado original de suministro";
// Most texts have an English part followed by parts opened by language tags such as |de| and |fr|;
// the blanks before each tag belong to the text.
inline constexpr char kLabelWarmStart[] =
    "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente";
// The quoted '126', quotes included, stands in every language part.
inline constexpr char kLabelResetAddress[] =
    "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  |it|Riportare "
    "l'indirizzo su '126'  |es|Reponer dirección a '126'";
// Each of the five language parts carries its own bracketed note.
inline constexpr char kLabelResetDeviceSpecific[] =
    "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  "
    "|it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)";
// The same text as the name of the method GetNumericSoftwareRevision, with no language parts.
inline constexpr char kLabelRevision[] = "GetNumericSoftwareRevision";
// Only English and German parts; the leading V6H1 and the three blanks after it appear in both.
inline constexpr char kLabelSetUnitToBus[] = "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit";
// A label that reads like an identifier and has no language parts, like kLabelPerCentUnit and
// kLabelPerMeter below.
inline constexpr char kLabelPostEditCalibrationType[] = "meth_post_edit_trans1_calibration_type";
// The label of the two pointer resets, and the prompt of the device-specific
// reset.
inline constexpr char kResetText[] = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
// The English, German and French parts each end in three blanks before the next tag.
inline constexpr char kHelpTemperaturePointer[] =
    "Resets the sensor temperature min/max pointer   |de|Rücksetzen des Schleppzeigers für die Sensortemperatur.   "
    "|fr|Initialiser l'aiguille entrainée pour la température du capteur.   |it|Effettua il reset dell'indicatore "
    "della temperatura del sensore  |es|Resetear el indicador de mín/max del sensor de temperatura.";
// Only English, German and French parts; the text ends with a blank after the French full stop.
inline constexpr char kHelpPressurePointer[] =
    "Resets the pressure min/max pointers.   |de|Rücksetzen der Schleppzeiger für Druck.   |fr|Initialiser "
    "l'aiguille entrainée pour la pression. ";
// Of the five parts, only the Spanish one has an & before a letter.
inline constexpr char kLabelNodeAddress[] =
    "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  |es|&Asignar "
    "dirección...";
// Every part has one & before a letter, at a different place in each language.
inline constexpr char kLabelLoadInDevice[] =
    "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  |es|Cargar en "
    "&aparato";
// The & stands before PG/PC in four parts and before "nel" in the Italian one.
inline constexpr char kLabelLoadInPc[] =
    "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  |es|Cargar en &PG/PC";
// Each part marks a different letter with &, as in kLabelStatusBar below.
inline constexpr char kLabelToolbar[] =
    "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  |es|Barra de &herramientas";
inline constexpr char kLabelStatusBar[] =
    "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado";
// Each part holds a tab, written as the escape \t, and then F5.
inline constexpr char kLabelUpdate[] =
    "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5";
inline constexpr char kLabelTransfer[] =
    "Transfer  |de|Übertragen  |fr|Transférer  |it|Trasferisci  |es|Transferir";
// Each part opens with the word of kLabelTransfer and a colon; the French one has a blank before
// the colon.
inline constexpr char kHelpTransfer[] =
    "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  "
    "|fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: Trasferisce dati "
    "all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo.";
// The table texts join their parts with |de| and no blanks around it, and have only English and
// German parts.
inline constexpr char kLabelReadTable[] = "Read Linearisation Table|de|Linearisierungstabelle lesen";
inline constexpr char kHelpReadTable[] = "Read all linearisation points from device|de|Lesen aller Stützstellen vom Gerät";
inline constexpr char kLabelWriteTable[] = "Write Linearisation Table|de|Linearisierungstabelle schreiben";
inline constexpr char kHelpWriteTable[] = "Write all linearisation points to device|de|Schreiben aller Stützstellen zum Gerät";
// Two blanks before |de|, as in most labels, unlike the table texts above.
inline constexpr char kLabelEmptyCalibration[] = "Empty Calibrating  |de|Leerabgleich";
inline constexpr char kLabelFullCalibration[] = "Full Calibrating  |de|Vollabgleich";
inline constexpr char kLabelPerCentUnit[] = "meth_local_dry_calibration_per_cent_unit";
inline constexpr char kLabelPerMeter[] = "meth_local_dry_calibration_per_meter";

// Texts that bodies show ------------------------------------------------------------------
// What method_phys_factory_reset_warm copies into its text local and shows; it
// differs from the method's label in blanks and in its Spanish tag.
inline constexpr char kWarmStartText[] =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
// The German part breaks the line with \n before "indem"; the English part has no line break.
inline constexpr char kApplyUnitText[] = "Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!";
// Adjacent literals join, so "Alarm-" and "Hysterese" form the one word "Alarm-Hysterese". The
// French and Italian parts write "5 %" with a blank and the Spanish part writes "5%" without one.
inline constexpr char kHysteresisInvalidText[] =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  |de|Alarm-"
    "Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du signal "
    "d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per "
    "l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La "
    "histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma.";
// Shown by meth_abort, and when the user declines a pointer reset.
inline constexpr char kAbortedText[] =
    "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen sind "
    "möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement incomplets.   "
    "|it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  |es|Procedimiento "
    "interrumpido.\nEs posible que los ajustes no estén   completos.";

// The entry of the empty and of the full calibration point; "%{0}" shows the
// unit that applies to the calibration type.
inline constexpr char kEmptyCalibrationPrompt[] =
    "Adjust status 'level empty' and  \n  insert actual level in '%{0}' (V0H1)!  |de|Stellen Sie den Zustand "
    "'Füllstand leer' her und \n  geben Sie den aktuellen Füllstand in '%{0}' ein (V0H1)!";
// Same form as kEmptyCalibrationPrompt with 'level full' and V0H2; %{0} appears once in each of
// its two parts.
inline constexpr char kFullCalibrationPrompt[] =
    "Adjust status 'level full' and  \n  insert actual level in '%{0}' (V0H2)!  |de|Stellen Sie den Zustand "
    "'Füllstand voll' her und \n  geben Sie den aktuellen Füllstand in '%{0}' ein (V0H2)!";

// The pointer resets: the two questions with their options, and what is
// shown once the pointers are reset.
inline constexpr char kPointerSelectPrompt[] =
    "Select to reset   |de|Wähle Rücksetzen   |fr|Choisir remettre à zéro   |it|Seleziona   |es|Seleccionar reset";
// Three options separated by ';' in each language part. resetPointers reads the answer as a
// position from 0, in the order max, min, both.
inline constexpr char kPointerSelectOptions[] =
    "Max (R);Min (R);Max (R) & Min (R)   |de|Max (R);Min (R);Max (R) & Min (R)   |fr|Max (R);Min (R);Max (R) & Min "
    "(R)   |it|Max (R);Min (R);Max (R) & Min (R)  |es|Max (R);Min (R);Max (R) & Min (R)";
inline constexpr char kPointerConfirmPrompt[] =
    "Reset ?  |de|Rücksetzen?   |fr|Remettre à zéro?   |it|Reset ?  |es|¿Resetear?";
// No comes first and Yes second, the positions 0 and 1 that kDeclined and kConfirmed test in
// PointerReset.cpp.
inline constexpr char kPointerConfirmOptions[] = "No;Yes  |de|Nein;Ja  |fr|Non;Oui  |it|No;Sì  |es|No;Sí";
// The three done texts follow the order of the options in kPointerSelectOptions and match the
// doneText entries of kChoices in PointerReset.cpp.
inline constexpr char kMaxPointerResetText[] =
    "Pointer max (R) is reset   |de|Schleppzeiger max (R) ist rückgesetzt   |fr|L'aiguille entrainée maximale (R) "
    "est mise à zéro   |it|L'indicatore massimo (R) è stato portato sullo zero  |es|Indicador de máx (R) reseteado";
inline constexpr char kMinPointerResetText[] =
    "Pointer min (R) is reset   |de|Schleppzeiger min (R) ist rückgesetzt   |fr|L'aiguille entrainée minimale (R) "
    "est mise à zéro   |it|L'indicatore minimo (R) è stato portato sullo zero  |es|Indicador de mín. (R) reseteado";
inline constexpr char kBothPointersResetText[] =
    "Pointers max (R) & min (R) are reset   |de|Schleppzeiger max (R) & min (R) sind rückgesetzt   |fr|L'aiguille "
    "entrainée max (R) et min (R) sont mises à zéro   |it|L'indicatore massimo (R) e minimo (R) sono stati portati "
    "sullo zero  |es|Indicador max (R) y mín (R) reseteados";

// Before and after the whole-table read and write.
inline constexpr char kReadTablePrompt[] =
    "Press OK to read all linearisation points from device.|de|Drücken Sie OK um alle Stützstellen vom Gerät "
    "einzulesen";
// Unlike kReadTablePrompt, neither part ends in a full stop.
inline constexpr char kTableReadText[] = "All points are read from device|de|Alle Stützpunkte wurden gelesen";
// The English part ends with a full stop and the German part does not, as in kReadTablePrompt.
inline constexpr char kWriteTablePrompt[] =
    "Press OK to write all linearisation points to device.|de|Drücken Sie OK um alle Stützstellen zum Gerät zu "
    "schreiben";
// Shown after the write, as kTableReadText is after the read.
inline constexpr char kTableWrittenText[] = "All points are written to device|de|Alle Stützpunkte wurden geschrieben";
