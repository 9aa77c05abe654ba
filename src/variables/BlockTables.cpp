// The texts and value tables that the blocks share (BlockTables.h).
#include "variables/BlockTables.h"

// Block header.
const char kBlockReserveLabel[] = "Reserved Profile Parameter  "
                                  "|de|Reservierter Profilparameter  "
                                  "|fr|Paramètre de profil réservé  "
                                  "|it|Parametro di profilo riservato  "
                                  "|es|Parámetro de perfil reservado";
// Like every text in this file, this is one char array joined at compile time from adjacent
// literals: an untagged first section, then sections tagged |de|, |fr|, |it| and |es|.
const char kBlockReserveHelp[] = "Parameter is reserved and contains no relevant data.  "
                                 "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
                                 "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
                                 "|it|Questo parametro è riservato e non contiene dati di rilievo  "
                                 "|es|El parámetro está reservado y no contiene datos relevantes.";
// The array length is deduced from the joined text plus its terminating null, so editing any
// section resizes the array with no count to keep in step.
const char kBlockObjectLabel[] = "Block Object  "
                                 "|de|Blockobjekt  "
                                 "|fr|Objet bloc  "
                                 "|it|Oggetto blocco  "
                                 "|es|Objeto bloque";
// The |es| section comes last, so it runs to the end of the array with no trailing spaces; every
// earlier section ends in two spaces before the next tag.
const char kBlockObjectHelp[] = "Type of related block.  "
                                "|de|Typ des entsprechenden Blocks.  "
                                "|fr|Type du bloc correspondant.  "
                                "|it|Tipo del relativo blocco.  "
                                "|es|Tipo del respectivo bloque";
// Each label and help text is its own array even where wordings resemble one another, so changing
// this text leaves kBlockClassLabel and every other text untouched.
const char kParentClassLabel[] = "Parent Class  "
                                 "|de|Hauptklasse  "
                                 "|fr|Catégorie principale  "
                                 "|it|Classe principale  "
                                 "|es|Clase principal";
// Accented letters such as the é of the French section are stored in the encoding the source file
// is compiled with, and in a multibyte encoding each takes more than one byte of the array.
const char kBlockClassLabel[] = "Class  "
                                "|de|Klasse  "
                                "|fr|Catégorie  "
                                "|it|Classe  "
                                "|es|Clase";
// The abbreviation DD is kept as is in every section; only the word around it is translated, and
// it stands first in English and German but last in French, Italian and Spanish.
const char kDdReferenceLabel[] = "DD Reference  "
                                 "|de|DD-Referenz  "
                                 "|fr|Référence DD  "
                                 "|it|Referenza DD  "
                                 "|es|Referencia DD";
// The runs of three spaces inside the sentences are stored exactly as written, as are the two
// spaces that close each section; nothing in this file trims or reflows them.
const char kDdReferenceHelp[] = "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description.  "
                                "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
                                "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil.  "
                                "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description.  "
                                "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato";
// A five-section label whose |es| section ends in one space; since that section is last, the space
// is the final character before the terminating null.
const char kDdRevisionLabel[] = "DD Revision  "
                                "|de|DD-Revision  "
                                "|fr|Révision DD  "
                                "|it|Revisione DD  "
                                "|es|Revisión DD ";
// Unlike the other sections, the |es| section opens by repeating the label before its explanation,
// so the same help differs in shape as well as length across languages.
const char kDdRevisionHelp[] = "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
                               "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich.  "
                               "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil.  "
                               "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision).   "
                               "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host.";
// The |de| and |fr| sections hold the same word, and both are still written out in full as
// separate tagged sections.
const char kProfileLabel[] = "Profile  "
                             "|de|Profil  "
                             "|fr|Profil  "
                             "|it|Profilo  "
                             "|es|Perfil";
// Texts for individual profile codes are not part of this help; kBlockProfiles further down pairs
// each profile code with its own text.
const char kProfileHelp[] = "Class and term of the profile associated with the block.  "
                            "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
                            "|fr|Catégorie et désignation du profil associé au bloc.  "
                            "|it|Classe e denominazione del profilo appartenente al blocco.  "
                            "|es|Clase y denominación del perfil asociado al bloque.";
// The revision values have their texts in kBlockProfileRevisions below, each an untagged string
// such as "2.90"; only this label carries language sections.
const char kProfileRevisionLabel[] = "Profile Revision  "
                                     "|de|Profil-Revision  "
                                     "|fr|Révision de profil  "
                                     "|it|Versione profilo  "
                                     "|es|Versión del perfil";
// Most label and help pairs in this file sit next to each other, label first, in two arrays whose
// names differ only in the Label and Help endings.
const char kProfileRevisionHelp[] = "Revision number of the profile relating to the block.  "
                                    "|de|Revisionsnummer des Blockprofils.  "
                                    "|fr|Numéro de révision du profil de bloc.  "
                                    "|it|Versione del profilo blocco  "
                                    "|es|Versión del perfil referido al bloque.";
// Label of a parameter whose help, next, calls it reserved; the label itself is translated in all
// five sections like the other header labels.
const char kExecutionTimeLabel[] = "Execution Time  "
                                   "|de|Ausführungszeit  "
                                   "|fr|Temps d'exécution  "
                                   "|it|Tempo di esecuzione  "
                                   "|es|Periodo de ejecución";
// The |fr| section closes with three spaces rather than two before the |it| tag; those spaces are
// stored as they stand and belong to the French section's text.
const char kExecutionTimeHelp[] = "Parameter is reserved for future use and contains no relevant data.  "
                                  "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
                                  "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
                                  "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
                                  "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.";
// The period in "No." is plain text inside the English section, not a separator; only the |de| tag
// starts the next section.
const char kNumParametersLabel[] = "No. of Parameters  "
                                   "|de|Anzahl Parameter  "
                                   "|fr|Nombre de paramètres  "
                                   "|it|Numero parametri  "
                                   "|es|Cantidad de parámetros";
// The |de| section spreads its explanation over two sentences where the English has one; section
// lengths vary freely because nothing here fixes a width.
const char kNumParametersHelp[] = "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
                                  "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  "
                                  "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option.  "
                                  "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.  "
                                  "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados.";
// The English and German sections carry the same text; the German one is still tagged |de|, so the
// array keeps all five sections.
const char kIndexView1Label[] = "Index of View_1  "
                                "|de|Index of View_1  "
                                "|fr|Index de visualisation_1  "
                                "|it|Indice di visualizzazione_1  "
                                "|es|Índice de View_1";
// The |de| and |es| sections begin by restating the label before a colon, while the English,
// French and Italian sections explain directly.
const char kIndexView1Help[] = "The index of the View 1.  "
                               "|de|Index View_1: Index der Anzeigeliste 1.  "
                               "|fr|Index de la liste d'affichage 1.  "
                               "|it|Indice della lista di visualizzazione 1  "
                               "|es|Indice de View_1: El índice del listado 1.";
// Together with its help below, this closes the block header group, in which every label and help
// carries all five sections; not every text further down does.
const char kNumViewListsLabel[] = "Number of View Lists  "
                                  "|de|Anzahl Anzeigelisten  "
                                  "|fr|Nombre de listes d'affichage  "
                                  "|it|Numero liste di visualizzazione  "
                                  "|es|Número de listados de visualización";
// Last text of the block header group; the comments below open the groups for standard parameters,
// modes, alarm summary and value status.
const char kNumViewListsHelp[] = "Number of view lists defined in a block.  "
                                 "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
                                 "|fr|Nombre de listes d'affichage définies dans un bloc.  "
                                 "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
                                 "|es|Número de listados de visualización definidos en un bloque.";

// Standard parameters after the header.
const char kStaticRevisionLabel[] = "Static Revision No.  "
                                    "|de|Statische Rev.-Nr.  "
                                    "|fr|N° de révision statique  "
                                    "|it|N° di revisione statica  "
                                    "|es|Revisión estática n°";
// Help for kStaticRevisionLabel above; the English says the number changes on each write to a
// static parameter, while the other sections say it is incremented on each parameter change.
const char kStaticRevisionHelp[] = "The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter.  "
                                   "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert.  "
                                   "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre.  "
                                   "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri.  "
                                   "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. ";
// Has no |de| section: after the untagged English text comes |fr| directly, so this label holds
// four sections where most texts here hold five.
const char kTagLabel[] = "TAG  "
                         "|fr|Repère de l'appareil  "
                         "|it|TAG  "
                         "|es|TAG";
// Unlike its label, this help does have a |de| section, which opens by restating the TAG name
// before a colon.
const char kTagHelp[] = "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
                        "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
                        "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
                        "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto.  "
                        "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. ";
// Five sections with nothing after the last, like most labels in this file.
const char kStrategyLabel[] = "Strategy  "
                              "|de|Strategie  "
                              "|fr|Stratégie  "
                              "|it|Strategia  "
                              "|es|Estrategia";
// Each section states that the block neither checks nor processes the value; the text is help
// only, and nothing in this file acts on it.
const char kStrategyHelp[] = "The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  "
                             "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn geprüft.  "
                             "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc.  "
                             "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco.  "
                             "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o procesados por el bloque.";
// The label says nothing of the value range; the range 0 to 255 appears only in the help text that
// follows.
const char kAlertKeyLabel[] = "Alert Key  "
                              "|de|Alarmschlüssel  "
                              "|fr|Clé d'alarme  "
                              "|it|Chiave di allarme  "
                              "|es|Clave de alarma";
// The range 0 to 255 is written into each language section as text; this file stores it and checks
// no value against it.
const char kAlertKeyHelp[] = "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block.  "
                             "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  "
                             "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc.  "
                             "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi generati   da un blocco.  "
                             "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. ";

// Modes.
const char kTargetModeLabel[] = "Target Mode  "
                                "|de|Zielmodus  "
                                "|fr|Mode cible  "
                                "|it|Modo di destinazione  "
                                "|es|Modo de destino";
// Help for kTargetModeLabel, under the Modes comment; the mode codes and their texts are in
// kBlockModes further down.
const char kTargetModeHelp[] = "Defines the target mode of the block.  "
                               "|de|Einstellbarer Modus für den Block.  "
                               "|fr|Mode pouvant être défini pour un bloc.  "
                               "|it|Modo operativo per il blocco.  "
                               "|es|Modos de destino: Modo ajustable para el bloque.";
// The four mode labels come in the order target, actual, permitted, normal, each immediately
// followed by its help.
const char kActualModeLabel[] = "Actual Mode  "
                                "|de|Aktueller Modus  "
                                "|fr|Mode actuel  "
                                "|it|Modo attuale  "
                                "|es|Modo actual";
// Each section states that the block sets the actual mode and that comparing it with the target
// mode shows whether the target was reached.
const char kActualModeHelp[] = "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
                               "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
                               "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
                               "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
                               "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ";
// Each code in kBlockModes has exactly one bit set (2, 8, 16, 32 and 128), so no two modes share a
// bit.
const char kPermittedModeLabel[] = "Permitted Mode  "
                                   "|de|Erlaubter Modus  "
                                   "|fr|Mode autorisé  "
                                   "|it|Modo permesso  "
                                   "|es|Modo permitido";
// Like the other mode help texts, each section is free text, and nothing ties its wording to the
// codes in kBlockModes.
const char kPermittedModeHelp[] = "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block.  "
                                  "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
                                  "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
                                  "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
                                  "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible con el bloque. ";
// kBlockModes holds the five codes 2, 8, 16, 32 and 128; two of its texts, AUTO and MAN, are
// single untagged sections.
const char kNormalModeLabel[] = "Normal Mode  "
                                "|de|Normalmodus  "
                                "|fr|Mode normal  "
                                "|it|Modo normale  "
                                "|es|Modo normal";
// The English section runs to four sentences and the others to two or three; section lengths are
// independent because each section ends only where the next tag begins.
const char kNormalModeHelp[] = "To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block.  "
                               "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  "
                               "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
                               "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
                               "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ";

// Alarm summary.
const char kCurrentAlarmSumLabel[] = "Current State Alarm Sum  "
                                     "|de|Aktueller Summenalarm  "
                                     "|fr|Etat actuel de l'alarme groupée  "
                                     "|it|Allarme cumulativo attuale  "
                                     "|es|Alarma agrupada actual";
// Under the Alarm summary comment, four label and help pairs follow, for the current,
// unacknowledged, unreported and disabled states, in that order.
const char kCurrentAlarmSumHelp[] = "The alarm sum of the current alarm state.  "
                                    "|de|Summenalarm für Alarmstatus AKTUELL.  "
                                    "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
                                    "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
                                    "|es|La alarma agrupada para el status de alarma ACTUAL.";
// Second of the four alarm sum labels; in English all four follow the pattern of a state word
// followed by "State Alarm Sum".
const char kUnacknowledgedAlarmSumLabel[] = "Unacknowledged State Alarm Sum  "
                                            "|de|Unquittierter Summenalarm  "
                                            "|fr|Alarme groupée non acquittée  "
                                            "|it|Allarme cumulativo non confermato  "
                                            "|es|Alarma agrupada sin confirmar";
// Each alarm sum help names its state in capitals in every section except the English one, which
// writes the state in lower case.
const char kUnacknowledgedAlarmSumHelp[] = "The alarm sum of the unacknowledged alarm state.  "
                                           "|de|Summenalarm für Alarmstatus UNQUITTIERT.  "
                                           "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
                                           "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
                                           "|es|Alarma agrupada para el status IGNORADO.";
// Third of the four alarm sum labels, for the unreported state; like the others it carries all
// five sections.
const char kUnreportedAlarmSumLabel[] = "Unreported State Alarm Sum  "
                                        "|de|Ungemeldeter Summenalarm  "
                                        "|fr|Alarme groupée non signalée  "
                                        "|it|Allarme cumulativo non segnalato  "
                                        "|es|Alarma agrupada no declarada";
// Help for the unreported state; like the other three alarm sum helps, it is a single sentence in
// every section.
const char kUnreportedAlarmSumHelp[] = "The alarm sum of the unreported alarm state.  "
                                       "|de|Summenalarm für Alarmstatus UNGEMELDET.  "
                                       "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
                                       "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
                                       "|es|Alarma agrupada para el status de alarma NO DECLARADA.";
// Last alarm sum label; kAlarmSumBits further down gives texts only for code 0 and code 32768, the
// value with just bit 15 set.
const char kDisabledAlarmSumLabel[] = "Disabled State Alarm Sum  "
                                      "|de|Deaktivierter Summenalarm  "
                                      "|fr|Alarme groupée désactivée  "
                                      "|it|Allarme cumulativo disattivato  "
                                      "|es|Alarma agrupada desactivada";
// The |fr| section speaks of a "Somme d'alarme" where its three siblings say "Alarme groupée";
// each text is stored exactly as written.
const char kDisabledAlarmSumHelp[] = "The alarm sum of the disabled alarm state.  "
                                     "|de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
                                     "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
                                     "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
                                     "|es|Alarma agrupada para el status de alarma DESACTIVADA.";

// Status of a value.
const char kQualityLabel[] = "Quality  "
                             "|de|Qualität  "
                             "|fr|Qualité  "
                             "|it|Qualità  "
                             "|es|Calidad";
// Label for the limit part of a status; its English text is Status, and kLimitCodes below lists
// the codes 0 to 3 with their texts.
const char kLimitLabel[] = "Status  "
                           "|de|Status  "
                           "|fr|Etat  "
                           "|it|Stato  "
                           "|es|Status";

// The three wordings of the status help differ only in their Spanish
// section.
#define DD_STATUS_HELP_HEAD \
    "Contains the following states of quality: Good, Uncertain, Bad.  " \
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  " \
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  " \
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "

// Expands to the shared head followed by one |es| section; the literals join into a single array,
// so each of these three arrays holds its own full copy of the head.
const char kStatusHelp[] = DD_STATUS_HELP_HEAD "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.";
// Same head as kStatusHelp; its |es| section is that of kStatusHelp without the closing period,
// and the #undef below keeps the head macro from reaching code after these three arrays.
const char kSimulatedStatusHelp[] = DD_STATUS_HELP_HEAD "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";
// The |es| section here begins with the plural "Contienen", the third wording of the same help.
const char kOutputStatusHelp[] = DD_STATUS_HELP_HEAD "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

#undef DD_STATUS_HELP_HEAD

// Profiles and their revisions.
const DDEnumEntry kBlockProfiles[] = {
    {16385, "PROFIBUS PA, Compact Class A  "
            "|fr|PROFIBUS PA, Compact Classe A  "
            "|it|PROFIBUS PA, Compact Class A  "
            "|es|PROFIBUS PA, Compact Class A"},
    {16386, "PROFIBUS PA, Compact Class B  "
            "|fr|PROFIBUS PA, Compact Classe B  "
            "|it|PROFIBUS PA, Compact Class B  "
            "|es|PROFIBUS PA, Compact Class B"},
    {16513, "PROFIBUS PA, Simple Class A  "
            "|fr|PROFIBUS PA, Simple Classe A  "
            "|it|PROFIBUS PA, Simple ClassA  "
            "|es|PROFIBUS PA, Simple Class A"},
    {16514, "PROFIBUS PA, Simple Class B  "
            "|fr|PROFIBUS PA, Simple Classe B  "
            "|it|PROFIBUS PA, Simple Class B  "
            "|es|PROFIBUS PA, Simple Class B"},
};

// Codes 602 to 611 run consecutively with texts 2.90 to 2.99, then the table jumps to 768 for 3.0;
// every text is a single section with no language tags.
const DDEnumEntry kBlockProfileRevisions[] = {
    {602, "2.90"},
    {603, "2.91"},
    {604, "2.92"},
    {605, "2.93"},
    {606, "2.94"},
    {607, "2.95"},
    {608, "2.96"},
    {609, "2.97"},
    {610, "2.98"},
    {611, "2.99"},
    {768, "3.0"},
};

// Modes.
const DDEnumEntry kBlockModes[] = {
    {2, "Remote Cascade (RCAS)  "
        "|de|Fernkaskade  "
        "|fr|Cascade déportée  "
        "|it|Cascata remota  "
        "|es|Cascada remota "},
    {8, "AUTO"},
    {16, "MAN"},
    {32, "Local Override (LO)  "
         "|de|Lokale Überlagerung  "
         "|fr|Commande de hevauchement locale prioritaire  "
         "|it|Comando locale (il comando locale ha priorità sul comando automatico)  "
         "|es|Superposición local"},
    {128, "Out of Service (O/S)  "
          "|de|Außer Betrieb  "
          "|fr|Hors service  "
          "|it|Fuori servizio  "
          "|es|Fuera de servicio"},
};

// Alarm summary.
const char kNoAlarmText[] = "No Alarm  "
                           "|de|Kein Alarm  "
                           "|fr|Pas d'alarme  "
                           "|it|Nessun allarme  "
                           "|es|No alarma";

// The 0 entry points at kNoAlarmText instead of a literal of its own, so the no-alarm text is
// defined once; 32768 is the value with just bit 15 set.
const DDEnumEntry kAlarmSumBits[] = {
    {0, kNoAlarmText},
    {32768, "Parameter modification  "
            "|de|Parametersatz-Änderung  "
            "|fr|Modification du jeu de paramètres  "
            "|it|Modifica set di parametri  "
            "|es|Modificación de los parámetros"},
};

// Quality and limit codes.
const DDEnumEntry kQualityCodes[] = {
    {32, "Good  "
         "|de|Gut  "
         "|fr|Bon  "
         "|it|Buono  "
         "|es|Bueno "},
    {33, "Good: Update event  "
         "|de|Gut: Parametrierung geändert  "
         "|fr|Bon : Update event  "
         "|it|Buono: Update event  "
         "|es|Bueno: Update event"},
    {34, "Good: warning Limit  "
         "|de|Gut: Warngrenze  "
         "|fr|Bon : limite d'avertissement  "
         "|it|Buono: limite avviso  "
         "|es|Bueno: Límite de advertencia"},
    {35, "Good: alarm Limit  "
         "|de|Gut: Alarmgrenze  "
         "|fr|Bon : limite d'alarme  "
         "|it|Buono: limite allarme  "
         "|es|Bueno: Límite de alarma"},
    {36, "Good: unacknowledged block alarm  "
         "|de|Gut: unquittierter Blockalarm  "
         "|fr|Bon : bloc d'alarme non validé  "
         "|it|Buono: allarme di blocco non confermato  "
         "|es|Bueno: Alarma en bloque ignorada"},
    {37, "Good: unacknowledged Warning  "
         "|de|Gut: unquittierte Warnung  "
         "|fr|Bon : avertissement non validé  "
         "|it|Buono: avviso non confermato  "
         "|es|Bueno: Advertencia ignorada"},
    {38, "Good: unacknowledged Alarm  "
         "|de|Gut: unquittierter Alarm  "
         "|fr|Bon : alarme non validée  "
         "|it|Buono: allarme non confermato  "
         "|es|Bueno: Alarma ignorada"},
    {40, "Good: Initiate fail-safe  "
         "|de|Gut: Gehe in Fail-Safe  "
         "|fr|Bon : initialiser le disposiif de sécurité  "
         "|it|Buono: vai in posizione di sicurezza  "
         "|es|Bueno: Pasa a autoprotección"},
    {41, "Good: Maintenance required.  "
         "|de|Gut: Wartung erforderlich.  "
         "|fr|Bon: Maintenance nécessaire  "
         "|it|Buono: manutenzione necessaria.  "
         "|es|Bueno: Requiere mantenimiento."},
    {16, "Uncertain  "
         "|de|Unsicher  "
         "|fr|Douteux  "
         "|it|Incerto  "
         "|es|Inseguro"},
    {17, "Uncertain: last usable value  "
         "|de|Unsicher: letzter brauchbarer Wert  "
         "|fr|Douteux : dernière valeur utilisable  "
         "|it|Incerto: ultimo valore utilizzabile  "
         "|es|Inseguro: Último valor utilizable"},
    {18, "Uncertain: substitute value  "
         "|de|Unsicher: Ersatzwert  "
         "|fr|Douteux : valeur de remplacement  "
         "|it|Incerto: valore sostitutivo  "
         "|es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  "
         "|de|Unsicher: Initialwert  "
         "|fr|Douteux : valeur initiale  "
         "|it|Incerto: valore iniziale  "
         "|es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  "
         "|de|Unsicher: Wert ungenau  "
         "|fr|Douteux : valeur imprécise  "
         "|it|Incerto: valore impreciso  "
         "|es|Inseguro: valor inexacto"},
    {21, "Uncertain: Range violation  "
         "|de|Unsicher: außerhalb Wertebereich  "
         "|fr|Douteux : hors plage de valeurs  "
         "|it|Incerto: oltre il campo valori  "
         "|es|Inseguro: por fuera del margen"},
    {22, "Uncertain: Sub-normal  "
         "|de|Unsicher: unnormal  "
         "|fr|Douteux : anormal  "
         "|it|Incerto: anomalo  "
         "|es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  "
         "|de|Unsicher: Konfigurationsfehler  "
         "|fr|Douteux : erreur de configuration  "
         "|it|Incerto: errore di configurazione  "
         "|es|Inseguro: Error de configuración"},
    {0, "Bad  "
        "|de|Schlecht  "
        "|fr|Mauvais  "
        "|it|Scarto  "
        "|es|Malo"},
    {1, "Bad: configuration error  "
        "|de|Schlecht: Konfigurationsfehler  "
        "|fr|Mauvais : erreur de configuration  "
        "|it|Scarto: errore di configurazione  "
        "|es|Malo: Error de configuración"},
    {2, "Bad: not connected  "
        "|de|Schlecht: keine Verbindung  "
        "|fr|Mauvais : pas de liaison  "
        "|it|Scarto: nessun collegamento  "
        "|es|Malo: sin conexión"},
    {3, "Bad: device failure  "
        "|de|Schlecht: Gerätefehler  "
        "|fr|Mauvais : erreur de l'appareil  "
        "|it|Scarto: errore apparrecchio  "
        "|es|Malo: Aparato averiado"},
    {4, "Bad: sensor failure  "
        "|de|Schlecht: Sensorfehler  "
        "|fr|Mauvais : erreur de détecteur  "
        "|it|Scarto: errore trasduttore  "
        "|es|Malo: Sensor averiado"},
    {5, "Bad: last usable value (no comm.)  "
        "|de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
        "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  "
        "|es|Malo: último valor utilizable (sin com.)"},
    {6, "Bad: no usable value (no comm.)  "
        "|de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  "
        "|it|Scarto: nessun valore utilizzabile (nessuna com.)  "
        "|es|Malo: ningún valor utilizable (sin com.)"},
    {7, "Bad: out of service  "
        "|de|Schlecht: außer Betrieb  "
        "|fr|Mauvais : Hors service  "
        "|it|Scarto: fuori servizio  "
        "|es|Malo: Fuera de servicio"},
};

// Codes 48 to 57, with 52 and 55 absent, lie above the Good range 32 to 41 of kQualityCodes; apart
// from 48, the entries carry only English and |de| sections.
const DDEnumEntry kCascadeQualityCodes[] = {
    {48, "Good: Maintenance required.  "
         "|de|Gut: Wartung erforderlich.  "
         "|fr|Bon: Maintenance nécessaire  "
         "|it|Buono: manutenzione necessaria.  "
         "|es|Bueno: Requiere mantenimiento."},
    {49, "Good (cascade): initialisiation acknowledged  "
         "|de|Gut (Kaskade): Initialisierung quittiert"},
    {50, "Good (cascade): initialisiation request  "
         "|de|Gut (Kaskade): Initialisierung angefordert"},
    {51, "Good (cascade): not invited  "
         "|de|Gut (Kaskade): Rückkopplung fehlt"},
    {53, "Good (cascade): do not select  "
         "|de|Gut (Kaskade): Rückkopplung unmöglich"},
    {54, "Good (cascade): local overwrite  "
         "|de|Gut (Kaskade): Handsteuerung"},
    {56, "Good (cascade): initial fail safe  "
         "|de|Gut (Kaskade): Gehe in Fail-Safe"},
    {57, "Good (cascade): not specified  "
         "|de|Gut (Kaskade): Initialisierung anfordern"},
};

// Codes 24 and 25 follow the Uncertain range 16 to 23 of kQualityCodes without overlapping it;
// kQualityCodes itself lists Good, Uncertain and Bad groups in that order, not in numeric order.
const DDEnumEntry kOutputUncertainCodes[] = {
    {24, "Uncertain: Simulated value  "
         "|de|Unsicher: Simulationswert"},
    {25, "Uncertain: Sensor calibration  "
         "|de|Unsicher: Sensorabgleich"},
};

// Four codes, 0 to 3 with none missing; the OK entry has no |de| section, so it holds four
// sections where the other three hold five.
const DDEnumEntry kLimitCodes[] = {
    {0, "OK  "
        "|fr|OK  "
        "|it|OK  "
        "|es|OK"},
    {1, "Limit underflow  "
        "|de|Grenzwert unterschritten  "
        "|fr|Valeur inférieure non atteinte  "
        "|it|Valore limite superato verso il basso  "
        "|es|Por debajo del límite inferior"},
    {2, "Limit overflow  "
        "|de|Grenzwert überschritten  "
        "|fr|Valeur inférieure dépassée  "
        "|it|Valore limite superato verso l'alto  "
        "|es|Por encima del límite superior"},
    {3, "Value constant  "
        "|de|Wert konstant  "
        "|fr|Valeur constante  "
        "|it|Valore costante  "
        "|es|Valor constante"},
};

// Codes 250 to 253 run consecutively, each with all five sections; this table has no entry for any
// other code.
const DDEnumEntry kReservedCodes[] = {
    {250, "Not used  "
          "|de|Nicht verwendet  "
          "|fr|Non utilisé  "
          "|it|Non utilizzato  "
          "|es|No utilizado"},
    {251, "None  "
          "|de|Kein  "
          "|fr|Aucun  "
          "|it|Non previsto  "
          "|es|Sin"},
    {252, "Unknown  "
          "|de|Unbekannt  "
          "|fr|Inconnu  "
          "|it|Sconosciuto  "
          "|es|Desconocido"},
    {253, "Special  "
          "|de|Sonder  "
          "|fr|Spécial  "
          "|it|Speciale  "
          "|es|Especial"},
};
