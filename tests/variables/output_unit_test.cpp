// The analog-input block's output unit (func1_AI_out_unit), built through the
// calculation object as the host asks for it: its attributes, the order of its
// unit codes, the language sections of every help against the lists of which
// codes lack which language, the form and characters of all helps, and the
// entry whose description is the current unit text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "VariableTestHost.h"
#include "variables/ObjectIds.h"

using vartest::Recorder;
using Lines = std::vector<std::string>;

namespace {

// A current value that notes its deletion in the library trace.
class WatchedValue : public CDDCommonVariant {
public:
    explicit WatchedValue(const CDDCommonVariant& value) : CDDCommonVariant(value) {}
    ~WatchedValue() override {
        if (ddlib::trace()) ddlib::trace()->push_back("delete value");
    }
};

class WatchingHost : public vartest::ContextHost {
public:
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        std::unique_ptr<CDDCommonVariant> value(ContextHost::getCurrentValue(hostContext, variable));
        return new WatchedValue(*value);
    }
};

class OutputUnitTest : public ::testing::Test {
protected:
    std::unique_ptr<CDDVariable> build(int hostContext = 3) {
        auto variable = d.copyOf<CDDVariable>(ID_func1_AI_out_unit);
        EXPECT_EQ(d.calc.CalculateAttributes(hostContext, variable.get()), variable.get());
        return variable;
    }
    void setUnitText(const char* text) { d.host.setValue(ID_func1_AI_out_unit_text, CDDCommonVariant(text)); }

    DefinedModule<WatchingHost> d;
};

struct Entry {
    long value;
    std::string description;
    std::string help;
};

std::vector<Entry> entriesOf(const CDDVariable& variable) {
    std::vector<Entry> out;
    const CDDEnumeratorSet& set = variable.typeInfo()->enumerators();
    for (int i = 0; i < set.count(); ++i)
        out.push_back({set.at(i).getValue(), set.at(i).getDescription().str(), set.at(i).getHelp().str()});
    return out;
}

// The entry of `code`, or null.
const Entry* entryOf(const std::vector<Entry>& entries, long code) {
    const auto at = std::find_if(entries.begin(), entries.end(), [code](const Entry& e) { return e.value == code; });
    return at == entries.end() ? nullptr : &*at;
}

// A multilingual help cut into its sections: ("en", English text), then
// ("de", ...) and so on for each "  |xx|" that follows.  Returns false when a
// '|' stands anywhere but in such a tag.
bool sectionsOf(const std::string& help, std::vector<std::pair<std::string, std::string>>& sections) {
    sections.clear();
    std::string language = "en";
    std::size_t start = 0;
    // Each tag is two blanks, '|', a language and '|'; the search goes on
    // after the tag.
    for (std::size_t at = help.find("  |"); at != std::string::npos; at = help.find("  |", at + 1)) {
        if (help.size() < at + 6 || help[at + 5] != '|') continue;
        const std::string code = help.substr(at + 3, 2);
        if (code != "de" && code != "fr" && code != "it" && code != "es") continue;
        sections.emplace_back(language, help.substr(start, at - start));
        language = code;
        start = at + 6;
        at = start - 1;
    }
    sections.emplace_back(language, help.substr(start));
    for (const auto& section : sections)
        if (section.second.find('|') != std::string::npos) return false;
    return true;
}

// The codes of the helps that lack a language, as ranges of codes.
struct Range {
    long first;
    long last;
};
bool inRanges(long code, const std::vector<Range>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const Range& r) { return code >= r.first && code <= r.last; });
}
const std::vector<Range> kNoGerman = {
    {1000, 1000}, {1008, 1008}, {1010, 1010}, {1013, 1017}, {1049, 1049}, {1052, 1052}, {1110, 1114},
    {1117, 1117}, {1127, 1127}, {1161, 1164}, {1167, 1167}, {1183, 1183}, {1209, 1209}, {1211, 1214},
    {1216, 1217}, {1262, 1267}, {1270, 1270}, {1272, 1274}, {1287, 1287}, {1290, 1290}, {1305, 1305},
    {1309, 1309}, {1314, 1314}, {1316, 1316}, {1402, 1403}, {1408, 1408}, {1410, 1413}, {1416, 1416},
    {1423, 1425}, {1464, 1470}, {1473, 1475}, {1478, 1478}};
const std::vector<Range> kNoSpanish = {{1555, 1560}, {1562, 1566}};
const std::vector<Range> kEnglishOnly = {{1077, 1081}, {1120, 1124}, {1130, 1135}, {1137, 1138}, {1168, 1174},
                                         {1186, 1189}, {1191, 1194}, {1215, 1215}, {1218, 1220}, {1243, 1249}};
const std::vector<Range> kEmpty = {{1046, 1047}, {1050, 1050}, {1139, 1139}, {1184, 1184},
                                   {1417, 1418}, {1561, 1561}, {1995, 1999}};

// The languages that the help of `code` carries, in order.
std::string expectedLanguages(long code) {
    if (inRanges(code, kEmpty)) return "";
    if (inRanges(code, kEnglishOnly)) return "en";
    if (inRanges(code, kNoGerman)) return "en fr it es";
    if (inRanges(code, kNoSpanish)) return "en de fr it";
    return "en de fr it es";
}

// The helps that the device description words itself, byte for byte.
const std::vector<std::pair<long, std::string>> kQuotedHelps = {
    {1000, "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1001,
     "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
     "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
     "|es|Grado Celsius; delta T 1°C = delta T 1K"},
    {1077, "Hertz; 1 Hz = 1 s-1"},
    {1555,
     "Mega Ohm times centimeter  |de|Mega Ohm mal Zentimeter  |fr|Mégaohms par centimètre  "
     "|it|Megaohm per centimetri"},
    {1022,
     "Nautical mile; 1 nautical mile = 1852 meters  |de|Seemeile; 1 Seemeile = 1852 Meter  "
     "|fr|Mile nautique ; 1 Mile nautique = 1852 mètres  |it|Miglio nautico; 1 Miglio nautico = 1852 metri  "
     "|es|Milla náutica; 1 milla náutica = 1852 metros"},
    {1038, "Liters; 1 L = 10-³ m³  |de|Liter; 1 l = 10-³ m³  |fr|Litre ; 1 l = 10-³ m³  |it|Litri; 1 l = 10-³ m³  "
           "|es|Litros; 1 L = 10-³ m³"},
    {1084,
     "Revolutions per second  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo  "
     "|es|Revoluciones por segundo"},
    {1465,
     "Kilo imperial gallon per second  |fr|Kilogallons impériaux par seconde  "
     "|it|Chilogalloni imperiali al secondo  |es|Kilogalones imperiales/segundo"},
    {1560,
     "Percent saturation  |de|Prozent Sättigung  |fr|Pourcentage de saturation  |it|Saturazione in percentuale"},
};

bool isQuoted(long code) {
    return std::any_of(kQuotedHelps.begin(), kQuotedHelps.end(), [code](const auto& q) { return q.first == code; });
}

// The numbers of a definition (the text after its semicolon), with the
// decimal comma read as a point and 10³ as 1000.
std::vector<std::string> definitionNumbers(const std::string& section) {
    std::vector<std::string> out;
    const std::size_t semicolon = section.find(';');
    if (semicolon == std::string::npos) return out;
    std::string definition = section.substr(semicolon);
    for (std::size_t at = definition.find("10\xB3"); at != std::string::npos;
         at = definition.find("10\xB3", at + 4))
        definition.replace(at, 3, "1000");
    // A number is a run of digits, with a fraction after a point or a comma
    // when digits follow it.
    const auto digit = [&](std::size_t i) {
        return i < definition.size() && definition[i] >= '0' && definition[i] <= '9';
    };
    for (std::size_t i = 0; i < definition.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (digit(end)) ++end;
        if (end < definition.size() && (definition[end] == '.' || definition[end] == ',') && digit(end + 1)) {
            ++end;
            while (digit(end)) ++end;
        }
        std::string n = definition.substr(i, end - i);
        std::replace(n.begin(), n.end(), ',', '.');
        out.push_back(n);
        i = end;
    }
    return out;
}

// ---------------------------------------------------------------------------
// The variable
// ---------------------------------------------------------------------------
TEST_F(OutputUnitTest, AnswersAsAReadAndWriteEnumerationOfTwoBytes) {
    Recorder recorder(d.host);
    auto variable = build();
    EXPECT_TRUE(variable->getAttributesAvailable());
    EXPECT_EQ(variable->label()->str(), "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad");
    const std::string help = variable->help()->str();
    EXPECT_EQ(help.substr(0, 74), "Engineering unit to be displayed with the Digital Value representation,   ");
    EXPECT_NE(help.find("Limit, and Upper Sensor Limit.  |de|Physikal. Einheit angezeigt mit dem digitalen Wert "
                        "für min. Meßspanne,   Meßende,"),
              std::string::npos);
    EXPECT_TRUE(help.ends_with("  |es|Unidad física que se visualiza con el valor digital del alcance mínimo,   "
                               "inicio y final de medida, límite inferior y límite superior del rango   de medida."));
    EXPECT_EQ(recorder.only("CDDVariable::putHelp").size(), 2u);
    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
        EXPECT_EQ(variable->classInfo().getClassInfo(flag), flag == DD_CLASS_11 || flag == DD_CLASS_CONTAINED) << flag;

    const CDDType& type = *variable->typeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
    EXPECT_EQ(type.size(), 2);
    // The largest code, although the variable has a default.
    EXPECT_EQ(type.maxEnumIndex(), 1999);
    ASSERT_TRUE(type.defaultValue().has_value());
    EXPECT_EQ(type.defaultValue()->kind(), CDDCommonVariant::INT);
    EXPECT_EQ(type.defaultValue()->getInt(), 1998);
    EXPECT_FALSE(type.scalingFactor().has_value());
    EXPECT_FALSE(type.displayFormat().has_value());
    EXPECT_FALSE(type.editFormat().has_value());
    EXPECT_FALSE(type.maxRangeNo().has_value());
    EXPECT_TRUE(recorder.only("CDDVariable::putConstantUnit").empty());
    EXPECT_FALSE(variable->constantUnit().has_value());
    EXPECT_EQ(recorder.only("CDDVariable::putHandling"),
              (Lines{"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                     "CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"}));
}

TEST_F(OutputUnitTest, OffersItsCodesInTheirOrder) {
    const std::vector<Entry> entries = entriesOf(*build());
    ASSERT_EQ(entries.size(), 542u);
    std::vector<long> expected;
    for (long code = 1000; code <= 1520; ++code) expected.push_back(code);
    for (long code = 1551; code <= 1566; ++code) expected.push_back(code);
    for (long code : {1996, 1998, 1999, 1997, 1995}) expected.push_back(code);
    std::vector<long> codes;
    for (const Entry& e : entries) codes.push_back(e.value);
    EXPECT_EQ(codes, expected);

    // Symbols that are easy to get wrong: case, blanks that belong to them,
    // the repeated ones, and those with language sections.
    const std::vector<std::pair<long, std::string>> symbols = {
        {1000, "K"},
        {1001, "°C"},
        {1006, "'"},
        {1007, "''"},
        {1014, "µm"},
        {1017, "Å"},
        {1038, "l  |fr|Litre  |it|Litro  |es|L"},
        {1052, "bbl (liq) "},
        {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
               "|es|Vueltas/segundo"},
        {1090, "mg"},
        {1091, "Mg"},
        {1156, "inHg (0°C) "},
        {1274, "pH"},
        {1422, "pH"},
        {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s"},
        {1499, "µm³/min "},
        {1520, "kl/d"},
        {1555, "MOHM*cm"},
        {1558, "mg/l"},
        {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione"},
        {1564, "mg/dm3"},
        {1565, "mg/l"},
        {1996, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
        {1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
        {1999, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
        {1997, " "},
    };
    for (const auto& [code, symbol] : symbols) {
        const Entry* at = entryOf(entries, code);
        ASSERT_NE(at, nullptr) << code;
        EXPECT_EQ(at->description, symbol) << code;
    }
    // Every constant entry is described; only 1997 by a blank.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].description.empty()) << entries[i].value;
        EXPECT_EQ(entries[i].description == " ", entries[i].value == 1997) << entries[i].value;
    }
}

// ---------------------------------------------------------------------------
// Helps
// ---------------------------------------------------------------------------
TEST_F(OutputUnitTest, EveryHelpCarriesTheLanguagesOfItsCode) {
    Recorder recorder(d.host);
    const std::vector<Entry> entries = entriesOf(*build());
    // Every entry receives its help, the empty ones included.
    EXPECT_EQ(recorder.only("CDDEnumerator::putHelp").size(), 542u);
    std::map<std::string, int> counts;
    for (const Entry& e : entries) {
        std::vector<std::pair<std::string, std::string>> sections;
        ASSERT_TRUE(sectionsOf(e.help, sections)) << e.value;
        std::string languages;
        if (!e.help.empty())
            for (const auto& section : sections) languages += (languages.empty() ? "" : " ") + section.first;
        EXPECT_EQ(languages, expectedLanguages(e.value)) << e.value << ": " << e.help;
        ++counts[languages];
    }
    EXPECT_EQ(counts["en de fr it es"], 406);
    EXPECT_EQ(counts["en fr it es"], 68);
    EXPECT_EQ(counts["en de fr it"], 11);
    EXPECT_EQ(counts["en"], 44);
    EXPECT_EQ(counts[""], 13);
}

TEST_F(OutputUnitTest, QuotedAndEmptyHelpsStandAsTheDeviceDescriptionWordsThem) {
    const std::vector<Entry> entries = entriesOf(*build());
    for (const auto& [code, help] : kQuotedHelps) {
        const Entry* at = entryOf(entries, code);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->help, help) << code;
    }
    for (const Entry& e : entries)
        if (inRanges(e.value, kEmpty)) {
            EXPECT_EQ(e.help, "") << e.value;
        }
}

TEST_F(OutputUnitTest, EveryHelpHasTheMultilingualFormAndLatin1Characters) {
    const std::vector<Entry> entries = entriesOf(*build());
    ASSERT_EQ(entries.size(), 542u);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.value);
        if (e.help.empty()) continue;
        // Characters: printable ASCII and the upper half of Latin-1, which
        // Windows-1252 codes alike (no typographic quotes or dashes, no euro).
        for (unsigned char c : e.help) EXPECT_TRUE((c >= 0x20 && c <= 0x7E) || c >= 0xA0) << "byte " << int(c);
        std::vector<std::pair<std::string, std::string>> sections;
        ASSERT_TRUE(sectionsOf(e.help, sections));
        const std::vector<std::string> numbers = definitionNumbers(sections.front().second);
        const bool defined = sections.front().second.find(';') != std::string::npos;
        for (const auto& [language, text] : sections) {
            SCOPED_TRACE(language);
            EXPECT_FALSE(text.empty());
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            // A definition says the same in every language.
            EXPECT_EQ(definitionNumbers(text), numbers) << text;
            if (isQuoted(e.value)) continue;
            // The definition follows "; " (in French " ; "), in every section
            // or in none.
            EXPECT_EQ(text.find(';') != std::string::npos, defined) << text;
            if (!defined) continue;
            EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 1) << text;
            const std::size_t semicolon = text.find(';');
            EXPECT_EQ(text.substr(semicolon, 2), "; ") << text;
            EXPECT_EQ(text[semicolon - 1] == ' ', language == "fr") << text;
        }
    }
}

TEST_F(OutputUnitTest, HelpsNameTheUnitsOfTheCodeList) {
    // Hand-typed spot checks where the symbol is easily misread.
    const std::vector<std::pair<long, std::string>> helps = {
        {1091, "Megagram  |de|Megagramm  |fr|Mégagramme  |it|Megagrammo  |es|Megagramo"},
        {1179, "Kilowatt hour  |de|Kilowattstunde  |fr|Kilowattheure  |it|Chilowattora  |es|Kilovatio hora"},
        {1274, "Picohenry  |fr|Picohenry  |it|Picohenry  |es|Picohenrio"},
        {1422, "pH value  |de|pH-Wert  |fr|Valeur pH  |it|Valore pH  |es|Valor pH"},
        {1004, "Radian; 1 rad = 1 m/m  |de|Radiant; 1 rad = 1 m/m  |fr|Radian ; 1 rad = 1 m/m  "
               "|it|Radiante; 1 rad = 1 m/m  |es|Radián; 1 rad = 1 m/m"},
        {1054, "Second; SI  |de|Sekunde; SI  |fr|Seconde ; SI  |it|Secondo; SI  |es|Segundo; SI"},
        {1093, "Ounce; 1 oz = 28.349523125 g  |de|Unze; 1 oz = 28,349523125 g  |fr|Once ; 1 oz = 28,349523125 g  "
               "|it|Oncia; 1 oz = 28,349523125 g  |es|Onza; 1 oz = 28,349523125 g"},
        {1120, "Newton; 1 N = 1 kg·m/s²"},
        // A prefixed unit cubed is the cube of the prefixed unit: one code
        // of each prefix of the flow series.
        {1495, "Cubic micrometer per second  |de|Kubikmikrometer pro Sekunde  |fr|Micromètre cube par seconde  "
               "|it|Micrometro cubo al secondo  |es|Micrómetro cúbico por segundo"},
        {1500, "Cubic millimeter per minute  |de|Kubikmillimeter pro Minute  |fr|Millimètre cube par minute  "
               "|it|Millimetro cubo al minuto  |es|Milímetro cúbico por minuto"},
        {1505, "Cubic kilometer per hour  |de|Kubikkilometer pro Stunde  |fr|Kilomètre cube par heure  "
               "|it|Chilometro cubo all'ora  |es|Kilómetro cúbico por hora"},
        {1510, "Cubic megameter per day  |de|Kubikmegameter pro Tag  |fr|Mégamètre cube par jour  "
               "|it|Megametro cubo al giorno  |es|Megámetro cúbico por día"},
    };
    const std::vector<Entry> entries = entriesOf(*build());
    for (const auto& [code, help] : helps) {
        const Entry* at = entryOf(entries, code);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->help, help) << code;
    }
}

// The prefixed meter of each prefix letter, by language.
struct PrefixedMeter {
    char letter;
    const char* en;
    const char* de;
    const char* fr;
    const char* it;
    const char* es;
};
const PrefixedMeter kPrefixedMeters[] = {
    {'\xB5', "micrometer", "mikrometer", "micromètre", "micrometro", "micrómetro"},
    {'m', "millimeter", "millimeter", "millimètre", "millimetro", "milímetro"},
    {'c', "centimeter", "zentimeter", "centimètre", "centimetro", "centímetro"},
    {'d', "decimeter", "dezimeter", "décimètre", "decimetro", "decímetro"},
    {'k', "kilometer", "kilometer", "kilomètre", "chilometro", "kilómetro"},
    {'M', "megameter", "megameter", "mégamètre", "megametro", "megámetro"},
};

// Whether a help section of `language` names the cube of the prefixed
// meter: "Cubic millimeter", "Kubikmillimeter", "Millimètre cube",
// "Millimetro cubo", "Milímetro cúbico" (either initial; Spanish may be
// plural).
bool namesTheCube(const std::string& text, const PrefixedMeter& p, const std::string& language) {
    const auto has = [&text](const std::string& name) { return text.find(name) != std::string::npos; };
    if (language == "en") return has(std::string("Cubic ") + p.en) || has(std::string("cubic ") + p.en);
    if (language == "de") return has(std::string("Kubik") + p.de);
    const std::string name = language == "fr" ? p.fr : language == "it" ? p.it : p.es;
    const std::string capital = static_cast<char>(name[0] - 'a' + 'A') + name.substr(1);
    const char* cube = language == "fr" ? " cube" : language == "it" ? " cubo" : " cúbico";
    for (const std::string& n : {capital, name})
        if (has(n + cube) || (language == "es" && has(n + "s" + cube))) return true;
    return false;
}

// The next prefixed meter cubed in `symbol` from `from` on, at the start or
// after a '/' or '-' ("mm³", "kg/dm³", "µm³/min "); null when there is none
// more.
const PrefixedMeter* prefixedCube(const std::string& symbol, std::size_t& from) {
    for (std::size_t at = symbol.find("m\xB3", from); at != std::string::npos; at = symbol.find("m\xB3", at + 1)) {
        from = at + 1;
        if (at == 0 || (at >= 2 && symbol[at - 2] != '/' && symbol[at - 2] != '-')) continue;
        for (const PrefixedMeter& p : kPrefixedMeters)
            if (p.letter == symbol[at - 1]) return &p;
    }
    return nullptr;
}

// A prefixed unit cubed is the cube of the prefixed unit, as SI reads it
// ("mm³" is a cubic millimeter, not a thousandth of a cubic meter), over
// every symbol that holds a prefixed cubic meter, in each section of its
// help (one code of each prefix is pinned above).
TEST_F(OutputUnitTest, APrefixedUnitCubedIsNamedAsTheCubeOfThePrefixedUnit) {
    int cubes = 0;
    for (const Entry& e : entriesOf(*build())) {
        std::size_t from = 0;
        while (const PrefixedMeter* p = prefixedCube(e.description, from)) {
            std::vector<std::pair<std::string, std::string>> sections;
            ASSERT_TRUE(sectionsOf(e.help, sections)) << e.value;
            for (const auto& [language, text] : sections)
                EXPECT_TRUE(namesTheCube(text, *p, language))
                    << e.value << " " << e.description << ", " << language << ": " << text;
            ++cubes;
        }
    }
    // The volumes 1035 to 1037, two densities, two charge densities, two
    // molar volumes, one concentration and the 20 flows of 1495 to 1514.
    EXPECT_EQ(cubes, 30);
}

// ---------------------------------------------------------------------------
// The textual unit definition (1995)
// ---------------------------------------------------------------------------
TEST_F(OutputUnitTest, TheLastEntryIsDescribedByTheUnitTextAsItStands) {
    const std::string longText(200, 'x');
    for (const std::string& text : {std::string(""), std::string("  m WS  "), std::string("K"), longText}) {
        SCOPED_TRACE("\"" + text + "\"");
        setUnitText(text.c_str());
        const std::vector<Entry> entries = entriesOf(*build());
        ASSERT_EQ(entries.size(), 542u);
        EXPECT_EQ(entries.back().value, 1995);
        EXPECT_EQ(entries.back().description, text);
        EXPECT_EQ(entries.back().help, "");
        // The text is not looked up among the symbols: "K" stays 1995's.
        EXPECT_EQ(entries.front().description, "K");
    }
}

TEST_F(OutputUnitTest, EachRequestReadsTheUnitTextAnew) {
    setUnitText("mm H2O");
    const std::vector<Entry> first = entriesOf(*build());
    setUnitText("in H2O ");
    const std::vector<Entry> second = entriesOf(*build());
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.back().description, "mm H2O");
    EXPECT_EQ(second.back().description, "in H2O ");
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
        EXPECT_EQ(first[i].value, second[i].value);
        EXPECT_EQ(first[i].description, second[i].description);
        EXPECT_EQ(first[i].help, second[i].help);
    }
}

TEST_F(OutputUnitTest, TheUnitTextIsReadOnceAfterTheConstantEntries) {
    setUnitText("bbl oil");
    d.host.contexts.clear();
    Recorder recorder(d.host);
    auto variable = build(4711);
    // The library calls that configure something, with the host's calls.
    Lines lines;
    std::copy_if(recorder.lines.begin(), recorder.lines.end(), std::back_inserter(lines),
                 [](const std::string& line) { return line.find("::get") == std::string::npos; });
    EXPECT_EQ(recorder.only("host getObjectRegistry").size(), 1u);
    EXPECT_EQ(recorder.reads(), Lines{"259"});
    EXPECT_EQ(d.host.contexts, std::vector<int>{4711});

    // The 541st entry is added, the last entry made and its value put, then
    // the registry asked and the value read; the text is the description.
    const auto adds = recorder.only("CDDEnumeratorSet::Add");
    ASSERT_EQ(adds.size(), 542u);
    EXPECT_EQ(adds[540], "CDDEnumeratorSet::Add(1997)");
    EXPECT_EQ(adds[541], "CDDEnumeratorSet::Add(1995)");
    const auto lastAdd = std::find(lines.begin(), lines.end(), "CDDEnumeratorSet::Add(1997)");
    ASSERT_NE(lastAdd, lines.end());
    const Lines expected = {"delete CDDEnumerator",
                            "new CDDEnumerator()",
                            "CDDEnumerator::putValue(1995)",
                            "host getObjectRegistry",
                            "host getCurrentValue 259",
                            "CDDEnumerator::putDescription(\"bbl oil\")",
                            "CDDEnumerator::putHelp(\"\")",
                            "CDDEnumeratorSet::Add(1995)",
                            "delete CDDEnumerator"};
    ASSERT_GT(std::distance(lastAdd, lines.end()), static_cast<long>(expected.size()));
    EXPECT_EQ(Lines(std::next(lastAdd), std::next(lastAdd, 1 + static_cast<long>(expected.size()))), expected);

    // The value read is deleted once, after the attributes are marked
    // available.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "delete value"), 1);
    const auto available = std::find(lines.begin(), lines.end(), "CDDObject::putAttributesAvailable(true)");
    const auto deleted = std::find(lines.begin(), lines.end(), "delete value");
    EXPECT_LT(available, deleted);
}

}  // namespace
