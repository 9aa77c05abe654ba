// The physical block's variables: identity constants and placeholders,
// block header, modes, alarm summary, revisions, manufacturer list,
// identification, diagnosis, write locking, operating-matrix error codes,
// PA input value, unit transfer and factory reset.
#include <cstddef>
#include <iterator>

#include "variables/BlockTables.h"
#include "variables/DeviceTexts.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

// Identity: what a device reports, and the identity that this description
// is made for.
constexpr DDEnumEntry kDeviceIdentifications[] = {
    {0, "KLT 24          "},
};

// The software revisions this description covers, values 0 to 2. Each text is padded with blanks
// to 16 characters, the size of the revision string the device reports in XRV_phys_software_rev.
// Add a revision as a new entry with the next value, keep the same padding, and raise maxIndex of
// XRV_software_rev to match.
constexpr DDEnumEntry kSoftwareRevisions[] = {
    {0, "2.0             "},
    {1, "2.1             "},
    {2, "2.2             "},
};

// The one profile revision: the device value 768 is shown as "3.0". Because 768 is larger than
// 255, XRV_profile_rev needs two bytes for this enumeration where the other expectation lists fit
// in one.
constexpr DDEnumEntry kProfileRevisions[] = {
    {768, "3.0"},
};

// The single ident number this description is made for. Its value also needs two bytes, and
// XRV_ident_number uses the same value as its maxIndex.
constexpr DDEnumEntry kIdentNumbers[] = {
    {5379, "Tessaline S / KLT 24 / PA / V2.0...2.2"},
};

// The manufacturer code as read from the device: a read-only two-byte integer with no default.
// XRV_device_man_id below holds the code that is expected, so the two form a reported/expected
// pair like the other XRV records.
constexpr DDVariableRecord kVariable_XRV_phys_device_man_id = {
    .type = DD_TYPE_INTEGER,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// The expected manufacturer code, local to the description. Its default 17 equals the default of
// phys_device_man_id and lies in the first run of that record's list. No handling is given, so the
// record keeps its default handling.
constexpr DDVariableRecord kVariable_XRV_device_man_id = {
    .type = DD_TYPE_INTEGER,
    .size = 2,
    .classMask = DD_MASK_LOCAL,
    .defaultValue = ddInt(17),
};

// The identification as the device reports it: a read-only 16-character string. The expected text
// in kDeviceIdentifications is padded to exactly these 16 characters.
constexpr DDVariableRecord kVariable_XRV_phys_device_id = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// The expected identification: a one-byte enumeration whose only value is 0, so maxIndex is 0 as
// well.
constexpr DDVariableRecord kVariable_XRV_DD_device_id = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .maxIndex = 0,
    .entries = kDeviceIdentifications,
    .entryCount = ddCount(kDeviceIdentifications),
};

// The software revision string as the device reports it, 16 bytes like the padded texts of
// kSoftwareRevisions.
constexpr DDVariableRecord kVariable_XRV_phys_software_rev = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// The software revisions this description accepts, as a one-byte enumeration. maxIndex 2 is the
// largest entry value; each new revision entry must raise it.
constexpr DDVariableRecord kVariable_XRV_software_rev = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .maxIndex = 2,
    .entries = kSoftwareRevisions,
    .entryCount = ddCount(kSoftwareRevisions),
};

// An unsigned filler of one byte with no label, help, default or handling given. The 16-bit and
// 32-bit records below differ from it only in size.
constexpr DDVariableRecord kVariable_XRV_dummy_8bit = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
};

// The same filler with two bytes.
constexpr DDVariableRecord kVariable_XRV_dummy_16bit = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
};

// The same filler with four bytes.
constexpr DDVariableRecord kVariable_XRV_dummy_32bit = {
    .type = DD_TYPE_UNSIGNED,
    .size = 4,
    .classMask = DD_MASK_CONTAINED,
};

// The profile revision as the device reports it: a read-only two-byte integer, paired with the
// enumeration XRV_profile_rev.
constexpr DDVariableRecord kVariable_XRV_phys_profile_rev = {
    .type = DD_TYPE_INTEGER,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
};

// The expected profile revision. The enumeration is two bytes wide because its only value, 768,
// does not fit in one; maxIndex is that same value.
constexpr DDVariableRecord kVariable_XRV_profile_rev = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_LOCAL,
    .maxIndex = 768,
    .entries = kProfileRevisions,
    .entryCount = ddCount(kProfileRevisions),
};

// The expected ident number, an enumeration of one value. As in the other expectation records,
// maxIndex equals the largest entry value.
constexpr DDVariableRecord kVariable_XRV_ident_number = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_LOCAL,
    .maxIndex = 5379,
    .entries = kIdentNumbers,
    .entryCount = ddCount(kIdentNumbers),
};

// Software revision, whole and split into its bytes.
constexpr char kSoftwareRevisionLabel[] = "Software Revision  "
                                          "|de|Software-Revision  "
                                          "|fr|Révision logiciel  "
                                          "|it|Versione software  "
                                          "|es|Revisión de software";

// The software revision as one unsigned two-byte number: local, read-only, starting at 0. It shows
// the same multilingual label as the byte records below through kSoftwareRevisionLabel.
constexpr DDVariableRecord kVariable_phys_software_rev_numeric = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ,
    .label = kSoftwareRevisionLabel,
    .defaultValue = ddInt(0),
};

// The six single bytes of the software revision share their data.
constexpr DDVariableRecord kSoftwareRevisionByte = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kSoftwareRevisionLabel,
};

// Six identical copies of kSoftwareRevisionByte for the first six bytes of the revision. Since
// each is a copy, a change to the shared record reaches all six at once.
constexpr DDVariableRecord kVariable_phys_software_rev_000 = kSoftwareRevisionByte;
constexpr DDVariableRecord kVariable_phys_software_rev_001 = kSoftwareRevisionByte;
constexpr DDVariableRecord kVariable_phys_software_rev_002 = kSoftwareRevisionByte;
constexpr DDVariableRecord kVariable_phys_software_rev_003 = kSoftwareRevisionByte;
constexpr DDVariableRecord kVariable_phys_software_rev_004 = kSoftwareRevisionByte;
constexpr DDVariableRecord kVariable_phys_software_rev_005 = kSoftwareRevisionByte;

// The rest of the revision after the six single bytes. Six one-byte records plus this 10-byte
// string cover 6 + 10 = 16 bytes, the size of phys_software_rev.
constexpr DDVariableRecord kVariable_phys_software_rev_rest = {
    .type = DD_TYPE_STRING,
    .size = 10,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kSoftwareRevisionLabel,
};

// Block header.
constexpr DDVariableRecord kVariable_phys_blk_reserve = kBlockReserve;

// The block object value 1 with its texts. Like every text here, it puts English first and then
// each language after two blanks and a |xx| tag.
constexpr DDEnumEntry kBlockObjects[] = {
    {1, "Physical Block  "
        "|de|Physical Block  "
        "|fr|Bloc physique  "
        "|it|Blocco fisico  "
        "|es|Bloque físico"},
};

// Made by blockObject from the one-entry kBlockObjects table; the other header fields are copies
// of shared records.
constexpr DDVariableRecord kVariable_phys_blk_object = blockObject(kBlockObjects);

// The only parent class is value 1, which is also maxIndex of the record below.
constexpr DDEnumEntry kParentClasses[] = {
    {1, "Transmitter  "
        "|de|Meßumformer  "
        "|fr|Transmetteur  "
        "|it|Trasduttore di misura  "
        "|es|Transductor de medida"},
};

// The parent class as a read-only one-byte enumeration. The label is the shared kParentClassLabel,
// while the help text belongs to this block alone.
constexpr DDVariableRecord kVariable_phys_blk_parent_class = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kParentClassLabel,
    .help = "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  "
            "|de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks,(Meßumformer,   Stellgerät, Controller usw.).  "
            "|fr|Catégorie principale : définit la catégorie principale du bloc physique   (transmetteur, actionneur, contrôleur, etc.).  "
            "|it|Classe principale: determina la classe principale del blocco fisico   (trasduttore di misura, posizionatore controller etc.)  "
            "|es|Clase principal: define la clase principal de bloque físico, (transductor   de medida, actuador, posicionador, etc.).",
    .maxIndex = 1,
    .entries = kParentClasses,
    .entryCount = ddCount(kParentClasses),
};


// The block class. entryCount 1 takes only the first entry of the shared kReservedCodes, so the
// other reserved codes are not offered here. The default 250 is the first code of the reserved
// range that closes the manufacturer list below.
constexpr DDVariableRecord kVariable_phys_blk_class = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = kBlockClassLabel,
    .help = "Class: Defines the physical block class (Device type).  "
            "|de|Klasse: Bestimmt die Klasse des Physical Blocks, (Gerätetyp).  "
            "|fr|Catégorie : définit la catégorie principale du bloc physique (type   d'appareil).  "
            "|it|Classe: determina la classe del blocco fisico (tipo di dispositivo).  "
            "|es|Clase: define la clase del bloque físico, (tipo de aparato)",
    .maxIndex = 0,
    .defaultValue = ddInt(250),
    .entries = kReservedCodes,  // "Not used" alone
    .entryCount = 1,
};

// The header fields from the reference to the view-list count are plain copies of the shared block
// records. A change to a shared record reaches every block that copies it.
constexpr DDVariableRecord kVariable_phys_blk_dd_reference = kBlockDdReference;
constexpr DDVariableRecord kVariable_phys_blk_dd_rev = kBlockDdRevision;
constexpr DDVariableRecord kVariable_phys_blk_profile = kBlockProfile;
constexpr DDVariableRecord kVariable_phys_blk_profile_rev = kBlockProfileRevision;
constexpr DDVariableRecord kVariable_phys_blk_execution_time = kBlockExecutionTime;
constexpr DDVariableRecord kVariable_phys_blk_num_parameters = kBlockNumParameters;
constexpr DDVariableRecord kVariable_phys_blk_index_view_1 = kBlockIndexView1;
constexpr DDVariableRecord kVariable_phys_blk_num_view_lists = kBlockNumViewLists;

// Static revision, tag, strategy and alert key.
constexpr DDVariableRecord kVariable_phys_st_rev = kBlockStaticRevision;
// Tag, strategy and alert key are also copies of the shared block records.
constexpr DDVariableRecord kVariable_phys_tag_desc = kBlockTag;
constexpr DDVariableRecord kVariable_phys_strategy = kBlockStrategy;
constexpr DDVariableRecord kVariable_phys_alert_key = kBlockAlertKey;

// Modes: all five block modes.
constexpr DDVariableRecord kVariable_phys_target_mode = withModes(kBlockTargetMode, kAllBlockModes);
// The actual, permitted and normal modes are made the same way as the target mode. Each starts
// from its own template and gets the same full list kAllBlockModes.
constexpr DDVariableRecord kVariable_phys_actual_mode = withModes(kBlockActualMode, kAllBlockModes);
constexpr DDVariableRecord kVariable_phys_permitted_mode = withModes(kBlockPermittedMode, kAllBlockModes);
constexpr DDVariableRecord kVariable_phys_normal_mode = withModes(kBlockNormalMode, kAllBlockModes);

// Alarm summary.
constexpr DDVariableRecord kVariable_phys_current_state_alarm_sum =
    withTexts(kBlockAlarmSum, kCurrentAlarmSumLabel, kCurrentAlarmSumHelp);

// All four alarm summaries start from kBlockAlarmSum and differ only in label and help. Type, size
// and handling therefore stay the same in all four.
constexpr DDVariableRecord kVariable_phys_unacknowledged_state_alarm_sum =
    withTexts(kBlockAlarmSum, kUnacknowledgedAlarmSumLabel, kUnacknowledgedAlarmSumHelp);

// Same template, with the unreported label and help.
constexpr DDVariableRecord kVariable_phys_unreported_state_alarm_sum =
    withTexts(kBlockAlarmSum, kUnreportedAlarmSumLabel, kUnreportedAlarmSumHelp);

// Same template, with the disabled label and help.
constexpr DDVariableRecord kVariable_phys_disabled_state_alarm_sum =
    withTexts(kBlockAlarmSum, kDisabledAlarmSumLabel, kDisabledAlarmSumHelp);

// Software and hardware revision.
constexpr DDVariableRecord kVariable_phys_software_rev = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Software Revision  "
             "|de|Software-Revision  "
             "|fr|Révision logiciel  "
             "|it|Versione software  "
             "|es|Revisión de software",
    .help = "This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
            "|de|Software Revision: Revisionsstand der Software oder Firmware, die   im Feldgerät vorhanden ist.  "
            "|fr|Date de révision du logiciel ou Firmware intégré à l'appareil de terrain.  "
            "|it|Versione del software o del firmware presente nell'apparecchio di campo.  "
            "|es|Estado de la revisión del software o del firmware integrado en el   aparato de campo. ",
    .defaultValue = ddText("2.x"),
};

// The hardware revision: a read-only 16-byte string laid out like the software revision, with the
// text "1" as its default.
constexpr DDVariableRecord kVariable_phys_hardware_rev = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Hardware Revision  "
             "|de|Hardware-Revision  "
             "|fr|Révision matériel  "
             "|it|Versione hardware  "
             "|es|Revisión de hardware",
    .help = "Revision that corresponds to the electronics hardware of the Field Device.  "
            "|de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes.  "
            "|fr|Date de révision de l'électronique de l'appareil de terrain.  "
            "|it|Versione della parte elettronica dell'apparecchio di campo.  "
            "|es|Estado de la revisión del sistema electrónico del aparato de campo. ",
    .defaultValue = ddText("1"),
};

// Manufacturers: codes 1 to 113, then 250 to 253.
constexpr DDEnumEntry kManufacturers[] = {
    {1, "Acromag"},
    {2, "Allen Bradley"},
    {3, "Ametek"},
    {4, "Analog Devices"},
    {5, "Elsag Bailey"},
    {6, "Beckman"},
    {7, "Bell Microsensor"},
    {8, "Bourns"},
    {9, "Bristol Babcock"},
    {10, "Brooks Instrument"},
    {11, "Chessell"},
    {12, "Combustion Engineering"},
    {13, "Daniel Industries"},
    {14, "Delta"},
    {15, "Dieterich Standard"},
    {16, "Dohrmann"},
    {17, "Varnskog"},
    {18, "Elsag Bailey"},
    {19, "Fisher Controls"},
    {20, "Foxboro"},
    {21, "Fuji"},
    {22, "Elsag Bailey"},
    {23, "Honeywell"},
    {24, "ITT Barton"},
    {25, "Kay Ray/Sensall"},
    {26, "Kent"},
    {27, "Leeds & Northrup"},
    {28, "Leslie"},
    {29, "M-System Co."},
    {30, "Measurex"},
    {31, "Micro Motion"},
    {32, "Moore Industries"},
    {33, "Moore Products"},
    {34, "Ohkura Electric"},
    {35, "Paine"},
    {36, "Rochester Instrument Systems"},
    {37, "Ronan"},
    {38, "Rosemount"},
    {39, "Peek Measurement"},
    {40, "Schlumberger"},
    {41, "Sensall"},
    {42, "Siemens"},
    {43, "Camille Bauer"},
    {44, "Toshiba"},
    {45, "Transmation"},
    {46, "Rosemount Analytic"},
    {47, "Valmet"},
    {48, "Valtek"},
    {49, "Varec"},
    {50, "Viatran"},
    {51, "Weed"},
    {52, "Westinghouse"},
    {53, "Xomox"},
    {54, "Yamatake"},
    {55, "Yokogawa"},
    {56, "Nuovo Pignone"},
    {57, "Promac"},
    {58, "Exac Corporation"},
    {59, "KDG Mobrey"},
    {60, "Arcom Control Systems"},
    {61, "Princo"},
    {62, "Smar"},
    {63, "FOXBORO ECKARDT"},
    {64, "Measurement Technology"},
    {65, "Applied System Technologies"},
    {66, "Samson"},
    {67, "Sparling Instruments"},
    {68, "Fireye"},
    {69, "Krohne"},
    {70, "Betz"},
    {71, "Druck"},
    {72, "SOR"},
    {73, "Elcon Instruments"},
    {74, "EMCO"},
    {75, "Termiflex Corporation"},
    {76, "VAF Instruments"},
    {77, "Westlock Controls"},
    {78, "Drexelbrook"},
    {79, "Saab Tank Control"},
    {80, "K-TEK"},
    {81, "Flowdata"},
    {82, "Draeger"},
    {83, "Raytek"},
    {84, "Meridian Instruments"},
    {85, "BTG"},
    {86, "Magnetrol"},
    {87, "Neles Controls"},
    {88, "Siemens Milltronics"},
    {89, "HELIOS"},
    {90, "Anderson Instrument Company"},
    {91, "INOR"},
    {92, "ROBERTSHAW"},
    {93, "PEPPERL+FUCHS"},
    {94, "ACCUTECH"},
    {95, "Flow Measurement, Inc."},
    {96, "KAMSTRUP"},
    {97, "Knick"},
    {98, "VEGA"},
    {99, "MTS Systems Corp., Sensors NA & GmbH"},
    {100, "Oval"},
    {101, "Masoneilan-Dresser"},
    {102, "BESTA"},
    {103, "Ohmart"},
    {104, "Harold Beck and Sons, Inc."},
    {105, "rittmeyer instrumentation"},
    {106, "Rossel Messtechnik"},
    {107, "WIKA"},
    {108, "Bopp&Reuther Heinrichs"},
    {109, "PR Electronics"},
    {110, "Jordan Controls, Inc."},
    {111, "Valcom s.r.l."},
    {112, "US ELECTRIC MOTORS"},
    {113, "Apparatebau Hundsbach"},
};

// The makers, then the codes that close every such list.
constexpr DDValueRun kManufacturerRuns[] = {
    {kManufacturers, ddCount(kManufacturers)},
    {kReservedCodes, ddCount(kReservedCodes)},
};

// The manufacturer shown to the user. Values are looked up through the two runs of
// kManufacturerRuns, not through one entry table: 17 lies in the first run and 252 in the second.
// maxIndex 253 is the last reserved code. The default 17 equals the default of XRV_device_man_id.
constexpr DDVariableRecord kVariable_phys_device_man_id = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Manufacturer  "
             "|de|Hersteller  "
             "|fr|Constructeur  "
             "|it|Costruttore  "
             "|es|Fabricante",
    .help = "References a specific manufacturer, which is usually a company name,   that is responsible for the manufacture of this Field Device.  "
            "|de|Kennzeichnet eindeutig den Hersteller des Feldgerätes. Üblicherweise   der Name der Firma, die das entsprechende Feldgerät herstellt.  "
            "|fr|Spécifie clairement le constructeur de l'appareil de terrain, généralement   le nom de la société qui fabrique l'appareil de terrain.  "
            "|it|Contrassegna univocamente il costruttore dell'apparecchio di campo.   Si tratta di solito del nome della ditta costruttrice di tali apparecchi.  "
            "|es|Identifica a un fabricante específico que es por lo general la razón   social de una empresa productora del aparato de campo respectivo. ",
    .maxIndex = 253,
    .defaultValue = ddInt(17),
    .runs = kManufacturerRuns,
    .runCount = ddCount(kManufacturerRuns),
};

// Identification.
constexpr DDVariableRecord kVariable_phys_device_id = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Product designation  "
             "|de|Produktname  "
             "|fr|Nom de l'appareil  "
             "|it|Nome prodotto  "
             "|es|Nombre del aparato",
    .help = "References the type of Field Device, usually an advertised model   number, that is unique to a single manufacturer.  "
            "|de|Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird.  "
            "|fr|Type de l'appareil de terrain, généralement une désignation de type   connue, utilisée par un seul fabricant.  "
            "|it|Indica il tipo di apparecchio di campo, si tratta di solito di una   denominazione tipologica conosciuta, che viene utilizzata solamente   da un costruttore.  "
            "|es|Tipo del aparato de campo, generalmente un identificador de tipo   conocido que se utiliza por un sólo fabricante.",
    .defaultValue = ddText("KLT 24"),
};

// The serial number: a read-only 16-byte string. Unlike the other identification strings, it has
// no default text.
constexpr DDVariableRecord kVariable_phys_device_ser_num = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Device Serial Num  "
             "|de|Geräte-Seriennummer  "
             "|fr|Numéro de série de l'appareil  "
             "|it|Numero di serie dell'apparecchio  "
             "|es|Número de serie del aparato",
    .help = "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  "
            "|de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht   vom Anwender verändert werden.  "
            "|fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc   pas être modifié par l'utilisateur.  "
            "|it|Denomina univocamente l'apparecchio di campo. Questo numero non è   quindi modificabile dall'utente  "
            "|es|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado   por el usuario. ",
};

// Diagnosis bits in the order in which they are added: bits 24 to 31,
// 16 to 23, then 7.  The first entry (no bit) belongs to the diagnosis
// only; the mask has the 17 others.
constexpr DDEnumEntry kDiagnosisBits[] = {
    {0, "Status OK  "
        "|de|Zustand OK  "
        "|fr|Etat OK  "
        "|it|Stato OK.  "
        "|es|Estado OK"},
    {0x01000000, "Hardware failure electronics.  "
                 "|de|Hardware-Fehler Elektronik.  "
                 "|fr|Erreur du matériel, électronique  "
                 "|it|Errore elettronica hardware.  "
                 "|es|Error electrónica del hardware."},
    {0x02000000, "Hardware failure mechanics.  "
                 "|de|Hardware-Fehler Mechanik.  "
                 "|fr|Erreur du matériel, mécanique  "
                 "|it|Errore meccanica hardware.   "
                 "|es|Error mecánica del hardware."},
    {0x04000000, "Motor temperature too high.  "
                 "|de|Motortemperatur zu hoch.  "
                 "|fr|Température moteur trop élevée  "
                 "|it|Temperatura motore troppo elevata.  "
                 "|es|Temperatura excesiva del motor."},
    {0x08000000, "Electronics temperature too high.  "
                 "|de|Elektroniktemperatur zu hoch.  "
                 "|fr|Température électronique trop élevée  "
                 "|it|Temperatura della parte elettronica troppo elevata.  "
                 "|es|Temperatura excesiva del sistema electrónico."},
    {0x10000000, "Memory checksum error.  "
                 "|de|Speicher Prüfsummenfehler.  "
                 "|fr|Erreur de total de contrôle mémoire.  "
                 "|it|Errore cumulativo del controllo della memoria.  "
                 "|es|Error de suma de control de la memoria."},
    {0x20000000, "Failure in measurement.  "
                 "|de|Fehler in Meßwerterfassung.  "
                 "|fr|Erreur de mesure  "
                 "|it|Errore di acquisizione valori di misura.  "
                 "|es|Error de medición.",
                 "  "
                 "|es|Error de medición. "},
    {0x40000000, "Device not initialized.  "
                 "|de|Gerät nicht initialisiert.  "
                 "|fr|Appareil non initialisé  "
                 "|it|Apparecchio non inizializzato.  "
                 "|es|Aparato no inicializado."},
    {DD_BIT31, "Selfcalibration failed.  "
               "|de|Selbstabgleich fehlerhaft.  "
               "|fr|Autocalibrage erroné  "
               "|it|Autocompensazione errata.  "
               "|es|Error en la autocompensación. ",
               "  "
               "|it|Autocompensazione errata.  "
               "|es|Error en la autocompensación."},
    {0x00010000, "Zero point error (limit position).  "
                 "|de|Nullpunktfehler (Endlage).  "
                 "|fr|Erreur de point zéro (fin de course)  "
                 "|it|Errore punto zero (finecorsa).  "
                 "|es|Error límite punto cero (posición final)."},
    {0x00020000, "Power supply failed.  "
                 "|de|Keine Hilfsenergie.  "
                 "|fr|Pas d'énergie auxiliaire  "
                 "|it|Nessuna energia ausiliaria.  "
                 "|es|Fallo en la fuente de energía."},
    {0x00040000, "Configuration not valid.  "
                 "|de|Konfiguration ungültig.  "
                 "|fr|Configuration non valide  "
                 "|it|Configurazione non valida.  "
                 "|es|Configuración no válida.",
                 "  "
                 "|es|Configuración no válida. "},
    {0x00080000, "New start-up (warm startup) carried out.  "
                 "|de|Wiederanlauf (Warmstart) ausgeführt.  "
                 "|fr|Redémarrage (à chaud) effectué  "
                 "|it|Riavviamento (avviamento a caldo) eseguito.  "
                 "|es|Ejecutado reinicio (arranque en caliente) ",
                 "  "
                 "|es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000, "Restart (cold startup) carried out.  "
                 "|de|Neuanlauf (Kaltstart) ausgeführt.  "
                 "|fr|Redémarrage (à froid) effectué  "
                 "|it|Nuovo avviamento (avviamento a freddo) eseguito.  "
                 "|es|Ejecutado reinicio (arranque en frío)"},
    {0x00200000, "Maintenance required.  "
                 "|de|Wartung erforderlich.  "
                 "|fr|Maintenance nécessaire  "
                 "|it|Manutenzione necessaria.  "
                 "|es|Requiere mantenimiento."},
    {0x00400000, "Characterization invalid.  "
                 "|de|Kennlinie ungültig.  "
                 "|fr|Caractéristique non valide  "
                 "|it|Curva caratteristica non valida.  "
                 "|es|Curva característica no válida. "},
    {0x00800000, "Ident Number Violation.  "
                 "|de|Verletzung der Identnummer.  "
                 "|fr|Violation du numéro d'identification  "
                 "|it|Violazione del numero ID.  "
                 "|es|Violación del n° de identificación.",
                 "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.  "
                 "|de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer azyklisch geändert wurde.  "
                 "|fr|Violation du numéro d'identification : message en fonctionnement   cyclique  si le numéro d'identification acyclique a été modifié.   "
                 "|it|Violazione del numero ID: segnalazione con funzionamento ciclico,   se il numero ID è stato modificato con un comando aciclico.  "
                 "|es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico cuando el n° de identificación cambia acíclicamente."},
    {0x00000080, "More information available.  "
                 "|de|Weitere Informationen verfügbar.  "
                 "|fr|Informations supplémentaires disponibles  "
                 "|it|Ulteriori informazioni disponibili.  "
                 "|es|Más información disponible."},
};

// The diagnosis bits. Four bytes give 32 bits, enough for every flag up to DD_BIT31. Several flags
// can be set at once: 0x01000080 combines the electronics hardware failure with "More information
// available". The default 0 matches the "Status OK" entry, so an unset diagnosis reads as OK.
constexpr DDVariableRecord kVariable_phys_diagnosis = {
    .type = DD_TYPE_BIT_ENUMERATED,
    .size = 4,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Diagnosis  "
             "|de|Diagnose  "
             "|fr|Diagnostic de l'appareil   "
             "|it|Stato del dispositivo  "
             "|es|Estado del aparato",
    .help = "Detailed status information about the field device's operating condition.   Health of device (not process).  "
            "|de|Gerätestatus: Betriebszustand des Gerätes. Zustand des Gerätes (nicht Prozeß).  "
            "|fr|Etat de fonctionnement de l'appareil. Etat de l'appareil (sans processus).  "
            "|it|Stato di esercizio del dispositivo. Stato del dispositivo ( non del   processo).  "
            "|es|Status del aparato: estado operativo del aparato. Estado del aparato   (no del proceso).",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kDiagnosisBits,
    .entryCount = ddCount(kDiagnosisBits),
};

// The mask of supported bits. Its entry pointer starts one past the start of the table and its
// count is one less, which drops "Status OK"; that entry must therefore stay first in
// kDiagnosisBits. maxIndex is DD_BIT31, the highest flag in the table. The mask is not marked
// dynamic, unlike the diagnosis itself.
constexpr DDVariableRecord kVariable_phys_diagnosis_mask = {
    .type = DD_TYPE_BIT_ENUMERATED,
    .size = 4,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Diagnosis Mask   "
             "|de|Diagnosemaske  "
             "|fr|Masque de diagnostic  "
             "|it|Maschera di diagnostica  "
             "|es|Máscara de diagnóstico",
    .help = "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported.  "
            "|de|Definition der vom Gerät unterstützten Diagnose-Informationsbits.   0 = nicht unterstützt, 1 = unterstützt.  "
            "|fr|Définition des bits d'information de diagnostic pris en charge par   l'appareil. 0 = non pris en charge, 1 = pris en charge.  "
            "|it|Definisce i bits di informazione di diagnostica supportati dal dispositivo.   0 = non supportato, 1 = supportato.  "
            "|es|Definición de los bits de información de diagnóstico soportados por   el aparato. 0 = no soportado, 1= soportado.",
    .maxIndex = DD_BIT31,
    .entries = kDiagnosisBits + 1,
    .entryCount = ddCount(kDiagnosisBits) - 1,
};

// The extension bits are kept as a raw six-byte string, 48 bits, with no bit table. No text is
// tied to any single bit, and the variable is read-only and dynamic.
constexpr DDVariableRecord kVariable_phys_diagnosis_extension = {
    .type = DD_TYPE_STRING,
    .size = 6,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Diagnosis Extension  "
             "|de|Erweiterter Diagnose  "
             "|fr|Diagnostic étendu  "
             "|it|Ulteriori comunicazioni di errore  "
             "|es|Estado detallado del aparato",
    .help = "additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message possible at once.  "
            "|de|Zusätzliche herstellerspezifische Information des Gerätes, bitweise   kodiert. Es können mehr als ein Bit gesetzt sein.  "
            "|fr|Information supplémentaire spécifique au fabricant, codée bit par   bit. Il est possible de mettre à 1 plus d'un bit.  "
            "|it|Informazione supplementare specifica del costruttore, codificata   secondo bit. Può essere impostato più di un bit.  "
            "|es|Informaciones adicionales específicas del fabricante sobre el aparato,   codificadas bit a bit. Puede haber más de un bit activado.",
};

// The mask for the extension. It has the same six-byte layout as the extension but, like the
// diagnosis mask, is not dynamic.
constexpr DDVariableRecord kVariable_phys_diagnosis_extension_mask = {
    .type = DD_TYPE_STRING,
    .size = 6,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Extended Diagnosis Mask  "
             "|de|Erweiterte Diagnosemaske  "
             "|fr|Masque de diagnostic étendu  "
             "|it|Maschera dettagliata di diagnostica   "
             "|es|Máscara detallada de diagnóstico",
    .help = "Definition of supported Diagnosis extension bits.  "
            "|de|Definition der unterstützten Bits des erweiterten Diagnose.  "
            "|fr|Définition des bits pris en charge de l'état étendu de l'appareil.  "
            "|it|Definisce i bit supportati dall'apparecchio  "
            "|es|Definición de los bits soportados por el diagnóstico detallado. ",
};

// The certification text, up to 32 bytes, read-only, with a fixed default text.
constexpr DDVariableRecord kVariable_phys_device_certification = {
    .type = DD_TYPE_STRING,
    .size = 32,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "Device Certification  "
             "|de|Zertifikation Gerät  "
             "|fr|Certification appareil  "
             "|it|Certificato apparecchio  "
             "|es|Certificación del aparato",
    .help = "Certification of the device.  "
            "|de|Zertifikation des Gerätes.  "
            "|fr|Certification de l'appareil.  "
            "|it|Certificato dell'apparecchio  "
            "|es|Certificación del aparato.",
    .defaultValue = ddText("CE,NE21, Exmarking see plate"),
};

// Write locking: the device's parameter and the host's copies share its
// texts.
extern const char kWriteLockingLabel[] = "Write Locking  "
                                         "|de|Schreibverriegelung  "
                                         "|fr|Verrouillage de sécurité  "
                                         "|it|Chiusura di sicurezza  "
                                         "|es|Cierre de seguridad";

// Both texts are declared extern because a const at namespace scope otherwise has internal
// linkage. Without extern, the other translation units that name kWriteLockingLabel and
// kWriteLockingHelp could not link against these arrays.
extern const char kWriteLockingHelp[] = "Storage location for a password used by the host software to check   if the device parameters are accessible.  "
                                        "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte.  "
                                        "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits d'accès.  "
                                        "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso.  "
                                        "|es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. ";

// The device's write-locking value: an unsigned two-byte number, readable and writable, default 0.
// It uses the shared label and help above.
constexpr DDVariableRecord kVariable_phys_write_locking = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = kWriteLockingLabel,
    .help = kWriteLockingHelp,
    .defaultValue = ddInt(0),
};

// Free text of up to 32 bytes, readable and writable. phys_message below has the same type, size
// and handling, with its own label and help.
constexpr DDVariableRecord kVariable_phys_descriptor = {
    .type = DD_TYPE_STRING,
    .size = 32,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Descriptor  "
             "|de|Beschreibung  "
             "|fr|Description  "
             "|it|Descrizione  "
             "|es|Descripción",
    .help = "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use.  "
            "|de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung.  "
            "|fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée.  "
            "|it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo.  "
            "|es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. ",
    .defaultValue = ddText(""),
};

// The second free text, laid out like the descriptor.
constexpr DDVariableRecord kVariable_phys_message = {
    .type = DD_TYPE_STRING,
    .size = 32,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Message  "
             "|de|Nachricht  "
             "|fr|Message  "
             "|it|Messaggio  "
             "|es|Mensaje",
    .help = "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no recommended use.  "
            "|de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung.  "
            "|fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée.  "
            "|it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo.  "
            "|es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. ",
    .defaultValue = ddText(""),
};

// The installation date, held as a writable 16-byte string with a fixed default text rather than
// as a date type.
constexpr DDVariableRecord kVariable_phys_install_date = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Installation Date  "
             "|de|Einbaudatum  "
             "|fr|Date d'installation  "
             "|it|Data di installazione  "
             "|es|Fecha de montaje",
    .help = "Date, on which the device was installed.  "
            "|de|Datum, an dem das Gerät eingebaut wurde.  "
            "|fr|Date d'installation de l'appareil  "
            "|it|Data in cui l'apparecchio è stato installato.  "
            "|es|Fecha en que fue montado el aparato.",
    .defaultValue = ddText("01.10.1998"),
};

// The ident number choices: 0 selects the profile-specific number and 1 the manufacturer-specific
// one.
constexpr DDEnumEntry kIdentNumberSelections[] = {
    {0, "Profile specific  "
        "|de|Profil-spezifisch  "
        "|fr|Spécifique au profil  "
        "|it|Specifico del profilo  "
        "|es|Específico del perfil"},
    {1, "Manufacturer specific  "
        "|de|Hersteller-spezifisch  "
        "|fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  "
        "|es|Específico del fabricante"},
};

// A writable one-byte choice from the two entries above, with default 1, the manufacturer-specific
// entry. maxIndex 1 is the larger of the two values.
constexpr DDVariableRecord kVariable_phys_ident_number = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "PROFIBUS Ident Number  "
             "|fr|Numéro d'indentification PROFIBUS  "
             "|it|Numero di identificazione PROFIBUS  "
             "|es|Nº de identificación PROFIBUS",
    .help = "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is able to chose one of both using this parameters.  "
            "|de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen.  "
            "|fr|Un des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro spécifique   au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  "
            "|it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione specifici per   il profilo. Un dispositivo può essere dotato di un numero specifico   di profilo o di un numero specifico del costruttore. L'utente puó   scegliere tra i due  "
            "|es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la PNO. Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación específico   del perfil o del fabricante. El usuario puede elegir uno de ambos.",
    .maxIndex = 1,
    .defaultValue = ddInt(1),
    .entries = kIdentNumberSelections,
    .entryCount = ddCount(kIdentNumberSelections),
};

// A read-only byte for the position of the write-protection jumper, default 0. The device sets it;
// the description cannot write it.
constexpr DDVariableRecord kVariable_phys_hw_write_protection = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "HW Write Protection  "
             "|de|Hardware-Schreibschutz  "
             "|fr|Protection en écriture matérielle  "
             "|it|Protezione scrittura hardware  "
             "|es|Protección contra escritura del hardware",
    .help = "Indicates the position of a hardware jumper which protects all writeable   parameters of the device.  "
            "|de|Zeigt die Position eines Hardware-Jumpers, der alle schreibbaren   Parameter des Gerätes schützt.  "
            "|fr|Donne la position d'un cavalier protégeant les paramètres de l'appareil   contre l'écriture  "
            "|it|Indica la posizione di un ponte hardware che protegge tutti i parametri   scrivibili del dispositivo.  "
            "|es|Muestra la posición de un puente de hardware que protege todos los   parámetros del aparato contra escritura.",
    .defaultValue = ddInt(0),
};

// Diagnostic codes of the operating matrix: no error, then the E-codes.
constexpr DDEnumEntry kDiagnosticCodes[] = {
    {0, "Status OK  "
        "|de|Zustand OK  "
        "|fr|Etat OK  "
        "|it|Stato OK.  "
        "|es|Estado OK"},
    {101, "E101: Electronic instrument fault (Alarm)  "
          "|de|E101: Elektronischer Gerätefehler (Störung)",
          "E101: Electronic instrument fault (Alarm).\n"
          "  Contact Varnskog Service.  "
          "|de|E101: Elektronischer Gerätefehler (Störung).\n"
          "  Beseitigung durch Varnskog Service."},
    {102, "E102: Electronic instrument fault for maximum display (Warning)  "
          "|de|E102: Elektronischer Gerätefehler bei der Schleppzeigeranzeige (Warnung)",
          "E102: Electronic instrument fault for maximum display (Warning).\n"
          "  Reset maximum display.  "
          "|de|E102: Elektronischer Gerätefehler bei der Schleppzeigeranzeige (Warnung).\n"
          "  Schleppzeiger zurücksetzen."},
    {103, "E103: Initialisation in progress (Warning)  "
          "|de|E103: Initialisierung läuft (Warnung)",
          "E103: Initialisation in progress (Warning).\n"
          "  Lasts approx. 6 s. If fault persists contact Varnskog Service.  "
          "|de|E103: Initialisierung läuft (Warnung).\n"
          "  Dauer ca. 6 s. Bleibt Fehler länger bestehen, kann Initialisierung nicht gestartet werden."},
    {106, "E106: Up/download active (Alarm)  "
          "|de|E106: UP-Download aktiv (Störung)",
          "E106: Up/download active (Alarm).\n"
          "  Wait until procedure completed.  "
          "|de|E106: UP-Download aktiv (Störung).\n"
          "  Warten Sie, bis der Vorgang abgeschlossen ist."},
    {110, "E110: Transmitter data not stored (Alarm)  "
          "|de|E110: Meßumformerdaten nicht gespeichert (Störung)",
          "E110: Transmitter data not stored (Alarm).\n"
          "  Reset transmitter.  "
          "|de|E110: Meßumformerdaten nicht gespeichert (Störung).\n"
          "  Reset durchführen."},
    {112, "E112: Sensor data error (Alarm)  "
          "|de|E112: Sensordaten-Fehler (Störung)",
          "E112: Sensor data error (Alarm).\n"
          "  Check whether DAT module correctly connected.  "
          "|de|E112:Sensordaten-Fehler (Störung).\n"
          "  Überprüfen Sie, ob der der DAT-Datenbaustein richtig angeschlossen ist."},
    {114, "E114: Electronic instrument fault (Alarm)  "
          "|de|E114: Elektronischer Gerätefehler (Störung)",
          "E114: Electronic instrument fault (Alarm).\n"
          "  Contact Varnskog Service.  "
          "|de|E114:Elektronischer Gerätefehler (Störung).\n"
          "  Beseitigung durch Varnskog Service."},
    {116, "E116: Download error (Alarm)  "
          "|de|E116: Download-Fehler (Störung)",
          "E116: Download error (Alarm).\n"
          "  Restart download with corrected data or reset transmitter.  "
          "|de|E116: Fehler beim Download (Störung).\n"
          "  Starten Sie einen neuen Download mit korrigierten Daten oder führen Sie ein Reset durch."},
    {117, "E117: Electronic instrument fault (Alarm)  "
          "|de|E117: Elektronischer Gerätefehler (Störung)",
          "E117: Electronic instrument fault (Alarm).\n"
          "  Contact Varnskog Service.  "
          "|de|E117:Elektronischer Gerätefehler (Störung).\n"
          "  Beseitigung durch Varnskog Service."},
    {121, "E121: Electronic instrument fault (Alarm)  "
          "|de|E121: Elektronischer Gerätefehler (Störung)",
          "E121: Electronic instrument fault (Alarm).\n"
          "  Contact Varnskog Service.  "
          "|de|E121:Elektronischer Gerätefehler (Störung).\n"
          "  Beseitigung durch Varnskog Service."},
    {122, "E122: Break in control signal cable (Alarm)  "
          "|de|E122: Steuersignalleitung unterbrochen (Störung)",
          "E122: Break in control signal cable (Alarm).\n"
          "  Check sensor connection. If the fault persists,   contact Varnskog Service.  "
          "|de|E122: Steuersignalleitung unterbrochen (Störung).\n"
          "  Überprüfen Sie den Sensoranschluß. Bleibt der Fehler länger bestehen,   Beseitigung durch Varnskog Service."},
    {125, "E125: Signal overflow or underflow (Alarm)  "
          "|de|E125: Signalüber- oder unterlauf (Störung)",
          "E125: Signal overflow or underflow (Alarm).\n"
          "  Check sensor connection. If the fault persists,   contact Varnskog Service.  "
          "|de|E125: Signalüber- oder unterlauf (Störung).\n"
          "  Überprüfen Sie den Sensoranschluß. Bleibt der Fehler länger bestehen,   Beseitigung durch Varnskog Service."},
    {602, "E602: Linearisation curve does not rise continuously (Warning)  "
          "|de|E602: Nicht monoton steigende Behälterkennlinie (Warnung)",
          "E602: Linearisation curve does not rise continuously (Warning).\n"
          "  Check the values entered.   Does the volume always increase with level?  "
          "|de|E602: Nicht monoton steigende Behälterkennlinie (Warnung).\n"
          "  Überprüfen Sie die Plausibilität Ihrer manuellen Kennlinie.   Steigt das Volumen mit der Füllhöhe an?"},
    {604, "E604: Less than two value pairs entered in linearisation curve (Warning)  "
          "|de|E604: Behälterkennlinie besteht aus weniger als 2 Stützpunkten (Warnung)",
          "E604: Less than two value pairs entered in linearisation curve (Warning).\n"
          "  Check the values entered.  "
          "|de|E604: Behälterkennlinie besteht aus weniger als 2 Stützpunkten (Warnung).\n"
          "  Überprüfen Sie Ihre manuelle Kennlinie."},
    {605, "E605: Incomplete manual linearisation table (Alarm)  "
          "|de|E605: Manuelle Linearisierungskurve unvollständig (Störung)",
          "E605: Incomplete manual linearisation table (Alarm).\n"
          "  Activate linearisation curve after entry of all value pairs.  "
          "|de|E605: Manuelle Linearisierungskurve unvollständig (Störung).\n"
          "  Aktivieren Sie nach Eingabe aller Punkte die Linearisierungskurve."},
    {610, "E610: Calibration error, same pressure for gleicher V0H1 and V0H2 (Alarm)  "
          "|de|E610: Abgleichfehler, gleicher Druckwert für V0H1 und V0H2 (Störung)",
          "E610: Calibration error, same pressure for gleicher V0H1 and V0H2 (Alarm).\n"
          "  Check calibration.  "
          "|de|E610: Abgleichfehler, gleicher Druckwert für V0H1 und V0H2 (Störung).\n"
          "  Überprüfen Sie den Abgleich."},
    {613, "E613: Instrument in simulation mode (Warning)  "
          "|de|E613: Gerät im Simulationsbetrieb (Warnung)",
          "E613: Instrument in simulation mode (Warning).\n"
          "  Switch back to desired measuring mode when simulation completed.  "
          "|de|E613: Gerät im Simulationsbetrieb (Warnung).\n"
          "  Schalten Sie nach Ablauf des Simulationsbetriebs wieder in den gewünschten Abgleichmodus."},
};

// The help of the last diagnostic code is composed from the helps of the
// E-codes: the English part of every help, then a German section with the
// German part of every help.  An empty line separates the parts and ends
// the text.
constexpr char kGermanTag[] = "  |de|";
// Goes between two codes' parts within one language: an empty line, then two blanks, four
// characters in all.
constexpr char kPartSeparator[] = "\n\n  ";
// Opens the German half: an empty line, then two blanks, the |de| tag and two more blanks, ten
// characters in all. The composed help so keeps the usual form of an English text followed by a
// single German section.
constexpr char kGermanSection[] = "\n\n  |de|  ";
// Closes the composed text with an empty line after the last German part.
constexpr char kHelpEnd[] = "\n\n";

// Counts characters up to the terminating zero, like strlen, but can be used in constant
// evaluation. The argument must be zero-terminated.
constexpr std::size_t textLength(const char* text) {
    std::size_t n = 0;
    while (text[n]) ++n;
    // For "\n\n" this returns 2 and for kPartSeparator 4.
    return n;
}

// Position of the German tag (with the two blanks before it) in a help.
constexpr std::size_t germanTagIn(const char* help) {
    // The tag with its two leading blanks is six characters long, so a match needs six equal
    // characters starting at position at.
    const std::size_t tag = textLength(kGermanTag);
    // A plain search that tries every start position in order, so the first occurrence wins. The
    // inner comparison stops at the first mismatch. A help's terminating zero never equals a tag
    // character, so the scan never reads past the help.
    for (std::size_t at = 0; help[at]; ++at) {
        // i counts how many tag characters match from position at onward.
        std::size_t i = 0;
        while (i < tag && help[at + i] == kGermanTag[i]) ++i;
        // All six matched: at is where the two blanks begin. help[0..at) is then the English part,
        // without the blanks before the tag.
        if (i == tag) return at;
    }
    // With no tag, the whole help counts as English: its length is returned, and the English pass
    // copies the full text.
    return textLength(help);
}

// Writes the composed help to `out` when it is given; returns its length.
constexpr std::size_t composeLastErrorHelp(char* out) {
    // n counts every character offered, whether written or not. That is why the measuring run with
    // a null out and the writing run reach the same length.
    std::size_t n = 0;
    // put walks length characters of text and advances n for each one; it copies them only when
    // out is non-null.
    auto put = [&](const char* text, std::size_t length) {
        // Both i and n advance together, so each text lands right after the previous one in out.
        for (std::size_t i = 0; i < length; ++i, ++n)
            if (out) out[n] = text[i];
    };
    // Two passes over the same codes: first the English parts, then the German ones. The result is
    // one English block followed by one German block, not pairs per code.
    for (const bool german : {false, true}) {
        // Only the German pass opens with a heading text. The English block starts directly with
        // the first code's text.
        if (german) put(kGermanSection, textLength(kGermanSection));
        // Starts at index 1 to skip "Status OK", which has no help. The 17 E-codes give 17 parts
        // per language. A code added to kDiagnosticCodes joins the composed help by itself, and
        // its help must contain the German tag.
        for (std::size_t code = 1; code < std::size(kDiagnosticCodes); ++code) {
            // A separator goes before every part except the first, so each language gets 16
            // separators.
            if (code > 1) put(kPartSeparator, textLength(kPartSeparator));
            // The third field of each entry is its help: the description, then a line with the
            // remedy, in both languages.
            const char* help = kDiagnosticCodes[code].help;
            // Finds where the German tag starts in this code's help. For E101 this is right after
            // the English remedy line.
            const std::size_t tag = germanTagIn(help);
            // For German, skip the English part and the six tag characters and copy the rest up to
            // the terminating zero. For English, copy the characters before the tag.
            if (german)
                put(help + tag + textLength(kGermanTag), textLength(help) - tag - textLength(kGermanTag));
            else
                put(help, tag);
        }
    }
    // The closing empty line follows the last German part.
    put(kHelpEnd, textLength(kHelpEnd));
    // The returned length does not count a terminator. It is the English and German parts plus 32
    // separators of 4 characters, 10 for the German heading and 2 for the end: the parts plus 140.
    return n;
}

// Wraps a char array in a struct so that a lambda run at compile time can return it by value; a
// bare array cannot be returned.
template <std::size_t N>
struct ComposedText {
    // N includes one place for the terminating zero.
    char text[N];
};

// Built once, during constant evaluation, by a lambda that is called at once. Its first call only
// measures the text; the second writes it.
constexpr auto kLastErrorHelp = [] {
    // The measuring run with nullptr gives the array size. The +1 and the value initialization {}
    // leave a zero in the last place. That zero ends the text, because the writing run fills
    // exactly the measured length.
    ComposedText<composeLastErrorHelp(nullptr) + 1> help{};
    // Both calls walk the same constant tables, so the written length always equals the one
    // measured above.
    composeLastErrorHelp(help.text);
    return help;
}();


// The current diagnostic code of the operating matrix: read-only, dynamic, default 0 for "Status
// OK". The values are the code numbers themselves, for example 602 for E602.
constexpr DDVariableRecord kVariable_phys_matrix_error_code = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "V9H0   Matrix error code  "
             "|de|V9H0   Diagnose Code",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kDiagnosticCodes,
    .entryCount = ddCount(kDiagnosticCodes),
};

// The last diagnostic code. It uses the same value list as the current code but is writable. Its
// help is the composed text, which gives every code's description and remedy in English, then in
// German.
constexpr DDVariableRecord kVariable_phys_matrix_last_error_code = {
    .type = DD_TYPE_ENUMERATED,
    .size = 2,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "V9H1   Matrix last error code  "
             "|de|V9H1   Letzter Diagnose Code",
    .help = kLastErrorHelp.text,
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kDiagnosticCodes,
    .entryCount = ddCount(kDiagnosticCodes),
};

// The instrument address, a read-only byte, default 0.
constexpr DDVariableRecord kVariable_phys_bus_address = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "V9H4   Instrument Addresse  "
             "|de|V9H4   Geräteadresse",
    .help = "",
    .defaultValue = ddInt(0),
};

// The instrument and software number, a read-only unsigned two-byte value with a fixed default.
constexpr DDVariableRecord kVariable_phys_matrix_device_software_nr = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "V9H3   Instrument and Software No.  "
             "|de|V9H3   Geräte- und Software-Nummer",
    .help = "",
    .defaultValue = ddInt(8220),
};

// A read-only, dynamic float. No size is given, so the record's default size applies, and the
// default value 0.0 is set through ddDouble instead of ddInt.
constexpr DDVariableRecord kVariable_phys_pa_input_value = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "V6H6   Display Value  "
             "|de|V6H6   Eingelesener Wert",
    .help = "",
    .defaultValue = ddDouble(0.0),
};

// Status of the PA input value: quality (the status byte divided by 4:
// good, uncertain, bad) and limit.
constexpr DDVariableRecord kVariable_phys_pa_input_value_ui1 = kMeasuredStatusQuality;
// The limit part of the input value's status, copied from the shared kMeasuredStatusLimit.
constexpr DDVariableRecord kVariable_phys_pa_input_value_ui1_limit = kMeasuredStatusLimit;

// An unsigned status byte, read-only and dynamic, default 0. Its label is its own name, with no
// language sections.
constexpr DDVariableRecord kVariable_phys_pa_input_value_ui2 = {
    .type = DD_TYPE_UNSIGNED,
    .size = 1,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "pa_input_value_ui2",
    .help = "",
    .defaultValue = ddInt(0),
};

// The choices for what the display shows: 0 the measured value, 1 the display value.
constexpr DDEnumEntry kV0H0Selections[] = {
    {0, "Measured Value  "
        "|de|Hauptmeßwert"},
    {1, "Display Value  "
        "|de|Eingelesener Wert"},
};

// A writable one-byte choice between the two entries above, default 0, the measured value.
constexpr DDVariableRecord kVariable_phys_pa_select_v0h0 = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "V6H5   Select V0H0  "
             "|de|V6H5   Zuordnung Anzeige",
    .help = "",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kV0H0Selections,
    .entryCount = ddCount(kV0H0Selections),
};

// The profile version as a read-only text. Its default "3.0" is the same text kProfileRevisions
// shows for value 768.
constexpr DDVariableRecord kVariable_phys_pa_profile_rev = {
    .type = DD_TYPE_STRING,
    .size = 16,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .label = "V6H7   Profile Version  "
             "|de|V6H7   Profil Revision",
    .help = "",
    .defaultValue = ddText("3.0"),
};

// The choices for the second cyclic value: 0 temperature, 1 pressure.
constexpr DDEnumEntry kSecondCyclicValues[] = {
    {0, "Temperature  "
        "|de|Temperatur"},
    {1, "Pressure  "
        "|de|Druck"},
};

// A writable one-byte choice from kSecondCyclicValues, default 0, temperature.
constexpr DDVariableRecord kVariable_phys_pa_select_second_cyc_val = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "V6H4   2nd Cyclic Value  "
             "|de|V6H4   2. zyklischer Wert",
    .help = "",
    .maxIndex = 0,
    .defaultValue = ddInt(0),
    .entries = kSecondCyclicValues,
    .entryCount = ddCount(kSecondCyclicValues),
};

// Unit transfer and factory reset.
constexpr DDEnumEntry kSetUnitToBusValues[] = {
    {0, "0"},
    {1, "1"},
};

// The read-only state of the unit transfer, 0 or 1, shown as the bare digits. No label or help is
// given.
constexpr DDVariableRecord kVariable_phys_pa_set_unit_to_bus = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ,
    .maxIndex = 1,
    .entries = kSetUnitToBusValues,
    .entryCount = ddCount(kSetUnitToBusValues),
};

// Only value 1 is offered, so the user can confirm but cannot choose 0 in the two editable
// variants.
constexpr DDEnumEntry kConfirmations[] = {
    {1, "confirm"
        "|de|Bestätigen"},
};

// The label shared by the offline and online variants below.
constexpr char kSetUnitToBusLabel[] = "V6H1   Set Unit to Bus  "
                                         "|de|V6H1   Setze Einheit";

// An action names its method by object ID. The ID_ constants come from the object table through
// ObjectIds.h.
constexpr DDAction kSetUnitToBusOffline[] = {{ID_set_unit_to_bus_offline_post_edit}};
// The offline method, attached as the only post-edit action list of the offline variant.
constexpr DDActionList kOfflineActions[] = {{DD_POST_EDIT, kSetUnitToBusOffline, ddCount(kSetUnitToBusOffline)}};
// The online counterpart of the action above.
constexpr DDAction kSetUnitToBusOnline[] = {{ID_set_unit_to_bus_online_post_edit}};
// The online method, attached the same way to the online variant.
constexpr DDActionList kOnlineActions[] = {{DD_POST_EDIT, kSetUnitToBusOnline, ddCount(kSetUnitToBusOnline)}};

// The offline variant: local, writable, offering only "confirm". Its post-edit list names the
// offline method. No default is given.
constexpr DDVariableRecord kVariable_phys_pa_set_unit_to_bus_offline = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ_WRITE,
    .label = kSetUnitToBusLabel,
    .help = "",
    .maxIndex = 1,
    .entries = kConfirmations,
    .entryCount = ddCount(kConfirmations),
    .actions = kOfflineActions,
    .actionListCount = ddCount(kOfflineActions),
};

// The online variant, identical to the offline one except that its post-edit list names the online
// method.
constexpr DDVariableRecord kVariable_phys_pa_set_unit_to_bus_online = {
    .type = DD_TYPE_ENUMERATED,
    .size = 1,
    .classMask = DD_MASK_LOCAL,
    .handling = DDHandling::READ_WRITE,
    .label = kSetUnitToBusLabel,
    .help = "",
    .maxIndex = 1,
    .entries = kConfirmations,
    .entryCount = ddCount(kConfirmations),
    .actions = kOnlineActions,
    .actionListCount = ddCount(kOnlineActions),
};

// The factory reset command, as a writable unsigned two-byte value with default 0. No value list
// is given, so the record does not restrict which numbers can be written.
constexpr DDVariableRecord kVariable_phys_factory_reset = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Factory Reset  "
             "|de|Rücksetzen in Auslieferzustand  "
             "|fr|Remise à l'état de livraison  "
             "|it|Reset allo stato d fornitura  "
             "|es|Reposición al estado original de suministro",
    .help = "Command for setting device for default value.  "
            "|de|Befehl, um das Geräte auf seine Werkseinstellungen zurückzusetzen.  "
            "|fr|Commande permettant de remettre l'appareil aux valeurs réglées en usine.  "
            "|it|Comando per portare l'apparecchio nella sua configurazione di fabbrica.  "
            "|es|Comando para reponer el aparato a la configuración ajustada de fábrica. ",
    .defaultValue = ddInt(0),
};
