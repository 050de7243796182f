/*
 * Keeps the save record, the string lists and the voice pack in statics shared by the whole game.
 * Init creates the table's file object, and IsLoad, polled until the read ends, moves it aside and
 * builds the lists from it. ChangeLanguage rebuilds them from that kept table without another
 * read. Lookups go through indexes holding positions in the lists, so lists and indexes must be
 * cleared and filled together.
 */
#include "state/GlobalData.h"

#include <cctype>

#include "engine/text/TextLayout.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "state/QueFile.h"
#include "state/QueMain.h"

SaveData GlobalData::g_saveData;
bool GlobalData::g_titleFirst = true;
std::unique_ptr<QueJsonFile> GlobalData::g_stringDataFile;
std::unique_ptr<QueJsonFile> GlobalData::g_stringDataFileTaihi;
std::vector<GlobalData::StringData> GlobalData::g_helpStringData;
std::vector<GlobalData::StringData> GlobalData::g_stringData;
StringIndex GlobalData::g_stringIndex;
std::unordered_map<int, size_t> GlobalData::g_helpIndex;
bool GlobalData::g_stringLoaded = false;
std::shared_ptr<VoicePack> GlobalData::m_voice;

namespace {
constexpr std::string_view kHelpPrefix = "ST_HELP";

// "ST_HELP" and exactly three decimal digits; anything else under the prefix is a content
// mistake and belongs to neither list.
std::optional<int> HelpNumber(const std::string& id) {
    // The length is checked first, so "ST_HELP7" and "ST_HELP0071" are refused while "ST_HELP007"
    // gives 7.
    if (id.size() != kHelpPrefix.size() + 3) return std::nullopt;
    int n = 0;
    for (size_t i = kHelpPrefix.size(); i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9') return std::nullopt;
        n = n * 10 + (id[i] - '0');
    }
    return n;
}
}  // namespace

std::vector<uint8_t> GlobalData::GetSaveBin() { return SaveData::SaveDataToByte(g_saveData); }

void GlobalData::SetSaveData(const SaveData& data) { g_saveData = data; }

void GlobalData::ResetSaveData() { g_saveData.ResetSaveData(); }

void GlobalData::SetFlag(FLAG_ID no) { QueMain::SetBitArray(g_saveData.flag, no); }

bool GlobalData::IsFlag(FLAG_ID no) { return QueMain::GetBitArray(g_saveData.flag, no); }

void GlobalData::SetAnswerFlag(int no) {
    if (no == 0) g_saveData.answer1 = true;
    else g_saveData.answer2 = true;
}

bool GlobalData::IsAnswerFlag(int no) { return no == 0 ? g_saveData.answer1 : g_saveData.answer2; }

// Once a table is loaded, IsLoad no longer looks at g_stringDataFile, so loading afresh needs
// ClearStringTables first and then Init.
void GlobalData::Init() { g_stringDataFile = std::make_unique<QueJsonFile>(STRING_TABLE_ADDRESS); }

void GlobalData::Init(const QueTextLoader& loader) {
    g_stringDataFile = std::make_unique<QueJsonFile>(STRING_TABLE_ADDRESS, loader);
}

// The text layout's language for a string-table column: CJK columns pick their own glyph forms.
static std::string TextLanguageTag(const std::string& languageName) {
    if (languageName == "JA") return "ja";
    if (languageName == "ZH1") return "zh-Hant";
    if (languageName == "ZH2") return "zh-Hans";
    if (languageName == "KO") return "ko";
    // Other names are lowercased up to the first underscore or space: "PT_BR" would give "pt".
    std::string tag;
    for (char c : languageName) {
        if (c == '_' || c == ' ') break;
        tag += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

void GlobalData::BuildStringLists(const QueJsonFile& file, const std::string& languageName) {
    engine::SetDefaultTextLanguage(TextLanguageTag(languageName));
    // Counted before the columns are fetched, so texts following the counter also notice a rebuild
    // that ends with empty lists.
    ++g_stringGeneration;
    g_stringData.clear();
    g_helpStringData.clear();
    g_stringIndex.Clear();
    g_helpIndex.clear();
    std::optional<QueJsonFile::Strings> ids = file.GetIdArray();
    std::optional<QueJsonFile::Strings> texts = file.GetLanguageArray(languageName);
    if (!ids || !texts) return;
    g_stringData.reserve(ids->size());
    g_stringIndex.Reserve(ids->size());
    int malformed = 0;
    for (size_t i = 0; i < ids->size(); ++i) {
        // Row i of both columns belongs together, and the loop is bounded by the identifiers
        // alone, so the text column must be at least as long.
        std::string& id = (*ids)[i];
        std::string& text = (*texts)[i];
        if (id.starts_with(kHelpPrefix)) {
            std::optional<int> n = HelpNumber(id);
            if (!n) {
                // Only the first malformed identifier is logged, but every such row is skipped.
                if (malformed++ == 0)
                    engine::Log("string table: help identifier '" + id + "' is not ST_HELP and three digits");
                continue;
            }
            // The size before the append is the new row's position. With a duplicate number the
            // first row keeps the index entry; the later one is still listed but not found by
            // number.
            g_helpIndex.try_emplace(*n, g_helpStringData.size());
            g_helpStringData.emplace_back(*n, std::move(text));
        } else {
            // Indexed before the next line moves the identifier's contents away.
            g_stringIndex.Add(id, g_stringData.size());
            g_stringData.emplace_back(std::move(id), std::move(text));
        }
    }
}

bool GlobalData::IsLoad() {
    if (g_stringLoaded) return true;
    // False both before Init and while the read is still running.
    if (!g_stringDataFile || !g_stringDataFile->IsReadEnd()) return false;
    g_stringDataFileTaihi = std::move(g_stringDataFile);
    BuildStringLists(*g_stringDataFileTaihi, QueLanguage::GetLanguageName());
    if (!g_stringDataFileTaihi->Data()) engine::Log("string table unavailable: every text will be empty");
    g_stringLoaded = true;
    return true;
}

void GlobalData::ChangeLanguage(QueLanguage::QUE_LANGUAGE lang) {
    // The choice goes into the live save record and into QueLanguage before the rebuild asks for
    // the column name.
    SetLangChange(lang);
    QueLanguage::ChangeLang(lang);
    // Before the table has arrived there is nothing to rebuild; IsLoad builds the new language.
    if (g_stringDataFileTaihi) BuildStringLists(*g_stringDataFileTaihi, QueLanguage::GetLanguageName());
}

// The reference points into g_stringData, so it must not be kept across a rebuild or
// ClearStringTables.
const std::string& GlobalData::GetStringData(std::string_view id) {
    static const std::string kEmpty;
    size_t at = g_stringIndex.Find(id);
    return at == size_t(-1) ? kEmpty : g_stringData[at].data;
}

const std::string& GlobalData::GetHelpStringData(int id) {
    static const std::string kEmpty;
    auto it = g_helpIndex.find(id);
    return it == g_helpIndex.end() ? kEmpty : g_helpStringData[it->second].data;
}

void GlobalData::ClearStringTables() {
    g_stringDataFile.reset();
    g_stringDataFileTaihi.reset();
    g_stringData.clear();
    g_helpStringData.clear();
    g_stringIndex.Clear();
    g_helpIndex.clear();
    g_stringLoaded = false;
}

std::string GlobalData::VoiceFilePath() { return QueFile::JoinPath(engine::platform::DataDir(), VOICE_FILE_NAME); }

void GlobalData::InitVoiceAsset() { InitVoiceAsset(VoiceFilePath()); }

void GlobalData::InitVoiceAsset(const std::string& path) {
    // The old pack is dropped first, so a failed open cannot leave it in use.
    UnloadVoiceAsset();
    m_voice = VoicePack::Open(path);
}

// Gives up only this class's share; the pack lives on while another shared_ptr holds it.
void GlobalData::UnloadVoiceAsset() { m_voice.reset(); }

std::optional<std::vector<uint8_t>> GlobalData::GetVoiceBytes(std::string_view name) {
    if (!m_voice) return std::nullopt;
    return m_voice->ReadClip(name);
}
