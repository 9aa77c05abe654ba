// The methods' texts: labels, help texts and the texts that bodies show.
// Texts are exact, blanks, tabs, line feeds and misspellings included; none
// of them goes through a format function ("%{0}" and "5 %" stay as they are).
#pragma once

// Labels and help texts ---------------------------------------------------------------
inline constexpr char kNoLabel[] = "";
inline constexpr const char* kNoHelp = nullptr;

// The label of method_phys_factory_reset_params, which its body also shows.
inline constexpr char kFactoryResetText[] =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
    "fornitura  |es|Reposición al estado original de suministro";
inline constexpr char kLabelWarmStart[] =
    "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente";
inline constexpr char kLabelResetAddress[] =
    "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  |it|Riportare "
    "l'indirizzo su '126'  |es|Reponer dirección a '126'";
inline constexpr char kLabelResetDeviceSpecific[] =
    "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  "
    "|it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)";
inline constexpr char kLabelRevision[] = "GetNumericSoftwareRevision";
inline constexpr char kLabelSetUnitToBus[] = "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit";
inline constexpr char kLabelPostEditCalibrationType[] = "meth_post_edit_trans1_calibration_type";
// The label of the two pointer resets, and the prompt of the device-specific
// reset.
inline constexpr char kResetText[] = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
inline constexpr char kHelpTemperaturePointer[] =
    "Resets the sensor temperature min/max pointer   |de|Rücksetzen des Schleppzeigers für die Sensortemperatur.   "
    "|fr|Initialiser l'aiguille entrainée pour la température du capteur.   |it|Effettua il reset dell'indicatore "
    "della temperatura del sensore  |es|Resetear el indicador de mín/max del sensor de temperatura.";
inline constexpr char kHelpPressurePointer[] =
    "Resets the pressure min/max pointers.   |de|Rücksetzen der Schleppzeiger für Druck.   |fr|Initialiser "
    "l'aiguille entrainée pour la pression. ";
inline constexpr char kLabelNodeAddress[] =
    "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  |es|&Asignar "
    "dirección...";
inline constexpr char kLabelLoadInDevice[] =
    "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  |es|Cargar en "
    "&aparato";
inline constexpr char kLabelLoadInPc[] =
    "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  |es|Cargar en &PG/PC";
inline constexpr char kLabelToolbar[] =
    "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  |es|Barra de &herramientas";
inline constexpr char kLabelStatusBar[] =
    "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado";
inline constexpr char kLabelUpdate[] =
    "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5";
inline constexpr char kLabelTransfer[] =
    "Transfer  |de|Übertragen  |fr|Transférer  |it|Trasferisci  |es|Transferir";
inline constexpr char kHelpTransfer[] =
    "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  "
    "|fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: Trasferisce dati "
    "all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo.";
inline constexpr char kLabelReadTable[] = "Read Linearisation Table|de|Linearisierungstabelle lesen";
inline constexpr char kHelpReadTable[] = "Read all linearisation points from device|de|Lesen aller Stützstellen vom Gerät";
inline constexpr char kLabelWriteTable[] = "Write Linearisation Table|de|Linearisierungstabelle schreiben";
inline constexpr char kHelpWriteTable[] = "Write all linearisation points to device|de|Schreiben aller Stützstellen zum Gerät";
inline constexpr char kLabelEmptyCalibration[] = "Empty Calibrating  |de|Leerabgleich";
inline constexpr char kLabelFullCalibration[] = "Full Calibrating  |de|Vollabgleich";
inline constexpr char kLabelPerCentUnit[] = "meth_local_dry_calibration_per_cent_unit";
inline constexpr char kLabelPerMeter[] = "meth_local_dry_calibration_per_meter";

// Texts that bodies show ------------------------------------------------------------------
// What method_phys_factory_reset_warm copies into its text local and shows; it
// differs from the method's label in blanks and in its Spanish tag.
inline constexpr char kWarmStartText[] =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
inline constexpr char kApplyUnitText[] = "Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!";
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
