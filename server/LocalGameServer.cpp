#include "server/LocalGameServer.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "core/Network/Protocols/ProtocolSerializer.h"
#include "core/System/Stream.h"
#include "engine/Bundles/BundlePacker.h"
#include "gamecore/BannerSystem/BannerProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/CoinSystem/Protocols/CoinProtocols.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameCoreModule.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "gamecore/TimeControlSystem/Protocols/TimeControlProtocols.h"
#include "gamecore/VIPSystem/Protocols/VIPProtocols.h"
#include "server/FixtureBundles.h"
#include "server/LocalTables.h"

namespace Velmo::Testing {

namespace fs = std::filesystem;
using Step = LoopbackGameServer::Step;
using namespace GameCore::CharacterSystem::Protocols;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::shared_ptr<Network::Protocols::ProtocolSerializer> GameSerializer() {
    Network::Protocols::ProtocolSerializerOptions options;
    options.ObjectSerializerOptions.Modules.push_back(&GameCore::GameCoreModule());
    return std::make_shared<Network::Protocols::ProtocolSerializer>(std::move(options));
}

template <class T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

}  // namespace

const Guid& LocalAccountId() {
    static const Guid id = Guid::Parse("6f1c2b3a-4d5e-4f60-8a9b-0c1d2e3f4a5b");
    return id;
}

std::vector<Step> LoadPushes(const LocalAccount& account) {
    auto guide = Make<GameCore::GuideSystem::Protocols::M2C_LoadGuide>();
    guide->GuideData = GuideOf(account);
    auto battle = std::make_shared<GameCore::BattleSystem::Protocols::M2C_NotifyHaveCreateBattle>();
    if (account.Battle && account.Battle->Data && account.UnfinishedBattle) {
        battle->BattleData =
            std::make_shared<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>(*account.Battle->Data);
    } else if (account.UnfinishedBattle) {
        battle->BattleData = std::make_shared<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>();
        battle->BattleData->Parameter = 10101;
    }
    auto heroes = Make<GameCore::HeroSystem::Protocols::M2C_LoadHero>();
    for (const auto& hero : account.Heroes)
        heroes->Heros.push_back(std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(*hero));
    auto teams = Make<GameCore::EditTeamSystem::Protocols::M2C_LoadEditTeam>();
    for (const auto& team : account.Teams) teams->EditTeams.push_back(team->Clone());
    auto support = Make<GameCore::SupportSystem::Protocols::M2C_LoadSupport>();
    support->SupportData = account.Support->Clone();
    using GameCore::ItemSystem::Protocols::Structure::ItemData;
    auto items = Make<GameCore::ItemSystem::Protocols::M2C_LoadItem>();
    for (const auto& item : account.Items) items->Items.push_back(std::make_shared<ItemData>(*item));
    auto coin = Make<GameCore::CoinSystem::Protocols::M2C_LoadCoin>();
    coin->CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    auto explores = Make<GameCore::ExploreSystem::Protocols::M2C_LoadExplore>();
    for (const auto& explore : account.Explores)
        explores->Explores.push_back(
            std::make_shared<GameCore::ExploreSystem::Protocols::Structure::ExploreData>(*explore));
    auto shops = Make<GameCore::ShopSystem::Protocols::M2C_LoadShop>();
    for (const auto& shop : account.Shops)
        if (shop)
            shops->ShopDatas.push_back(std::make_shared<GameCore::ShopSystem::Protocols::Structure::ShopData>(*shop));
    auto fatigue = Make<GameCore::FatigueSystem::Protocols::M2C_LoadFatigue>();
    fatigue->Fatigue = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>(*account.Fatigue);
    auto pools = Make<GameCore::HeroSystem::Protocols::M2C_LoadDrawCard>();
    for (const auto& pool : DrawCardsOf(account))
        pools->DrawCards.push_back(std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardData>(*pool));
    auto stages = Make<GameCore::StageSystem::Protocols::M2C_LoadStage>();
    for (const auto& stage : account.Stages)
        stages->Stages.push_back(std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(*stage));
    auto schedule = Make<GameCore::TimeControlSystem::Protocols::M2C_LoadTimeControl>();
    for (const auto& record : FixtureTimeControls()) schedule->Datas.push_back(record);
    auto quests = Make<GameCore::QuestSystem::Protocols::M2C_LoadQuest>();
    for (const auto& quest : account.Quests)
        quests->QuestDatas.push_back(std::make_shared<GameCore::QuestSystem::Protocols::Structure::QuestData>(*quest));
    auto jiugongge = Make<GameCore::JiugonggeSystem::Protocols::M2C_LoadJiugongge>();
    for (const auto& done : account.JiugonggeQuests)
        jiugongge->JiugonggeQuests.push_back(
            std::make_shared<GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeQuest>(*done));
    for (const auto& granted : account.JiugonggeRewards)
        jiugongge->JiugonggeRewards.push_back(
            std::make_shared<GameCore::JiugonggeSystem::Protocols::Structure::JiugonggeReward>(*granted));
    for (const auto& record : account.LoginGiftCalendars) schedule->Datas.push_back(record);
    std::vector<std::shared_ptr<const Network::Protocols::ProtocolBase>> messages = {
        heroes,
        fatigue,
        items,
        GiftBoxLoad(account),
        SystemGiftLoad(account),
        coin,
        shops,
        pools,
        LoginGiftLoad(account),
        explores,
        stages,
        schedule,
        teams,
        support,
        FriendLoad(account),
        Make<GameCore::FriendSystem::Protocols::M2C_LoadFriendInfo>(),
        quests,
        GuildLoad(account),
        guide,
        BannerLoad(account),
        battle,
        jiugongge,
        Make<GameCore::VIPSystem::Protocols::M2C_LoadVIP>(),
        Make<GameCore::IAPSystem::M2C_LoadIAPShop>(),
    };
    std::vector<Step> steps;
    for (auto& message : messages) steps.push_back(Step::Reply(std::move(message)));
    return steps;
}

namespace {

std::string EnvironmentXml(const std::string& statusUrl) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n"
           "  <environment_variable id=\"1\" value=\"+08\" />\n"
           "  <environment_variable id=\"2\" value=\"" +
           statusUrl +
           "\" />\n"
           "  <environment_variable id=\"3\" value=\"https://store.example.test/app\" />\n"
           "</root>\n";
}

}  // namespace

std::vector<std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>> FixtureItems() {
    using GameCore::ItemSystem::Protocols::Structure::ItemData;
    const std::pair<const char*, std::pair<uint32_t, uint32_t>> stacks[] = {
        {"2a3b4c5d-0001-4000-8000-000000005101", {5101, 20}},  // experience, 50 each
        {"2a3b4c5d-0002-4000-8000-000000005102", {5102, 10}},  // experience, 200 each
        {"2a3b4c5d-0003-4000-8000-000000005001", {5001, 10}},  // rank-up material
        {"2a3b4c5d-0004-4000-8000-000000005002", {5002, 5}},   // rank-up material
        {"2a3b4c5d-0005-4000-8000-000000005003", {5003, 10}},  // skill material
        {"2a3b4c5d-0006-4000-8000-000000005201", {5201, 3}},   // AP
        {"2a3b4c5d-0007-4000-8000-000000005301", {5301, 4}},   // sellable
        {"2a3b4c5d-0008-11f0-8000-000000006001", {6001, 1}},   // a badge of the attack style
        {"2a3b4c5d-0009-11f0-8000-000000007001", {7001, 1}},   // three crystals
        {"2a3b4c5d-000a-11f0-8000-000000007001", {7001, 1}},  {"2a3b4c5d-000b-11f0-8000-000000007001", {7001, 1}},
        {"2a3b4c5d-000c-4000-8000-000000005401", {5401, 2}},  // week-stage keys
    };
    std::vector<std::shared_ptr<ItemData>> items;
    for (const auto& [id, stack] : stacks)
        items.push_back(std::make_shared<ItemData>(Guid::Parse(id), LocalAccountId(), stack.first, stack.second));
    return items;
}

std::shared_ptr<GameCore::CoinSystem::Protocols::Structure::CoinData> FixtureCoin() {
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    coin->UniqueId = Guid::Parse("2a3b4c5d-0100-4000-8000-000000000001");
    coin->Money = 50000;
    return coin;
}

LocalGameServer::LocalGameServer(Options options)
    : m_Options(std::move(options)), m_Login(m_Options.Login), m_Http(std::make_unique<HttpTestServer>()) {
    m_Folder = fs::temp_directory_path() / ("velmo-local-server-" + std::to_string(std::random_device{}()));
    fs::create_directories(m_Folder);
    m_Serializer = GameSerializer();
    m_ExpectedHash = m_Options.ExpectedProtocolHash ? m_Options.ExpectedProtocolHash : m_Serializer->ProtocolHash();
    m_Game = std::make_unique<LoopbackGameServer>(m_Serializer);
    m_Game->SetScript([this](const Network::Protocols::ProtocolBase& received) { return Answer(received); });
    HttpTestServer& http = *m_Http;

    http.Serve("/connection.xml", {.Body = "<root><connection Id=\"1\" Name=\"local\" Host=\"127.0.0.1\" Port=\"" +
                                           std::to_string(m_Game->Port()) + "\" PortWs=\"" +
                                           std::to_string(m_Game->Port()) + "\"/></root>"});
    http.Serve("/res/linux/version.txt",
               {.Body = m_Options.VersionFile.empty() ? m_Options.VersionCode : m_Options.VersionFile});
    http.Serve("/status", {.Status = m_Options.StatusCode, .Body = m_Options.StatusCode == 200 ? "maintenance" : ""});

    // Game data: the fixture tables with the account's parameters and rows and an environment table
    // that points the probe here, loaded once into the set every answer reads.
    LocalTableFiles files = ReadLocalTableFiles(m_Options.Account.Battle != nullptr);
    SetLocalParameters(files, m_Options.Account.Parameters);
    AddLocalRows(files, m_Options.Account.Rows);
    OfferHeldShopEntries(files);
    files["environment_variable.xml"] = EnvironmentXml(http.Url("/status") + "?version={0}&amp;t={1}");
    for (const auto& [name, text] : files) http.Serve("/setting/" + name, {.Body = text});
    {
        auto tables = LoadLocalTables(files);
        MemoryStream stream;
        tables->SaveToSerializeStream(stream);
        const std::vector<uint8_t> bytes = stream.ToArray();
        http.Serve("/setting.dat", {.Body = std::string(bytes.begin(), bytes.end())});
        m_Options.Account.Tables = std::move(tables);
    }

    // Bundles: two the tutorial takes, one it leaves out.
    const fs::path source = m_Folder / "bundle-source";
    WriteFile(source / "HeroPic/10003/10003.txt", "hero 10003");
    WriteFile(source / "GUI/Common/common.txt", "common");
    WriteFile(source / "HeroPic/19999/19999.txt", "hero 19999");
    WriteFile(source / "BattleBackground/100702/100702.txt", "background 100702");
    // The battle fixture's pictures whose cut-scenes the client links in (cutscene/LocalCutScenes).
    for (const std::string picture : {"Blaze", "Style_Attack", "Style_Guard"})
        WriteFile(source / "Skill" / (picture + ".prefab"), "cut-scene " + picture);
    // Every picture, sound, atlas and effect the client asks for, as a placeholder of its kind, as
    // no art is here.
    WriteFixtureBundleSources(source);
    Engine::PackOptions pack;
    pack.manifestName = "linux";
    Engine::BundlePacker::packFolder(source, m_Folder / "bundles", pack);
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder / "bundles")) {
        const std::string name = entry.path().filename().string();
        http.ServeFile("/res/linux/" + name, entry.path());
        // The pre-download joins the base and the name with a separator of its own.
        http.ServeFile("/res/linux//" + name, entry.path());
    }
}

LocalGameServer::~LocalGameServer() {
    m_Game.reset();
    m_Http.reset();
    std::error_code ignored;
    fs::remove_all(m_Folder, ignored);
}

std::vector<std::string> LocalGameServer::TutorialBundles() {
    return {"assets-bundles-gui-common", "assets-bundles-heropic-10003"};
}

std::string LocalGameServer::FullDownloadBundle() { return "assets-bundles-battlebackground-100702"; }

std::string LocalGameServer::SkippedBundle() { return "assets-bundles-heropic-19999"; }

std::string LocalGameServer::ConnectionUrl() const { return m_Http->Url("/connection.xml"); }
std::string LocalGameServer::SnapshotUrl() const { return m_Http->Url("/setting.dat"); }
std::string LocalGameServer::XmlFolderUrl() const { return m_Http->Url("/setting"); }
std::string LocalGameServer::AssetBundleUrl() const { return m_Http->Url("/res/{0}/"); }

LocalAccount LocalGameServer::Account() const {
    std::lock_guard lock(m_Mutex);
    return m_Options.Account;
}

std::vector<std::string> LocalGameServer::Unanswered() const {
    std::lock_guard lock(m_Mutex);
    return m_Unanswered;
}

std::vector<Step> LocalGameServer::Answer(const Network::Protocols::ProtocolBase& received) {
    std::lock_guard lock(m_Mutex);
    LocalAccount& account = m_Options.Account;
    if (const auto* reconnect = dynamic_cast<const C2M_ClientReconnect*>(&received)) {
        if (reconnect->ProtocolHash != m_ExpectedHash) {
            std::cerr << "local-game-server: reconnect with protocol hash " << reconnect->ProtocolHash << ", expected "
                      << m_ExpectedHash << "; refused" << std::endl;
            auto refused = std::make_shared<M2C_ClientReconnect>();
            refused->Result = ClientReconnectResult::RejectProtocolMismatch;
            return {Step::Reply(refused)};
        }
        // The same account goes on: accepted, and its data sent again, as the client cleared its
        // loaded flags before asking.
        auto reply = std::make_shared<M2C_ClientReconnect>();
        reply->Result = ClientReconnectResult::Success;
        std::vector<Step> steps = {Step::Reply(reply)};
        for (auto& push : LoadPushes(account)) steps.push_back(std::move(push));
        return steps;
    }
    if (!dynamic_cast<const C2M_ClientLogin*>(&received)) {
        const std::string& name = received.GetType().FullName;
        const std::string shortName = name.substr(name.find_last_of(".+") + 1);
        if (std::find(m_Options.Withheld.begin(), m_Options.Withheld.end(), shortName) != m_Options.Withheld.end()) {
            std::cerr << "local-game-server: " << shortName << " withheld; no answer" << std::endl;
            return {};
        }
        if (const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(received)) {
            std::vector<Step> steps = (*answer)(received, account);
            for (const auto& [delayed, wait] : m_Options.Delayed) {
                if (delayed != shortName || steps.empty()) continue;
                std::cerr << "local-game-server: " << shortName << " answered after " << wait.count() << " ms"
                          << std::endl;
                steps.insert(steps.begin(), Step::Pause(wait));
                break;
            }
            return steps;
        }
        m_Unanswered.push_back(name.substr(name.find_last_of(".+") + 1));
        std::cerr << "local-game-server: no answer for " << m_Unanswered.back() << "; left unanswered" << std::endl;
        return {};
    }
    const auto& login = static_cast<const C2M_ClientLogin&>(received);
    auto reply = std::make_shared<M2C_ClientLogin>();
    if (login.ProtocolHash != m_ExpectedHash) {
        // Another version's client: refused, and no data pushed.
        std::cerr << "local-game-server: login with protocol hash " << login.ProtocolHash << ", expected "
                  << m_ExpectedHash << "; refused" << std::endl;
        reply->Result = ClientLoginResult::RejectProtocolMismatch;
        return {Step::Reply(reply)};
    }
    switch (m_Login.load()) {
    case LoginAnswer::Silent: return {};
    case LoginAnswer::ProtocolMismatch:
        reply->Result = ClientLoginResult::RejectProtocolMismatch;
        return {Step::Reply(reply)};
    case LoginAnswer::DuplicateLogin:
        reply->Result = ClientLoginResult::RejectDuplicateLogin;
        return {Step::Reply(reply)};
    case LoginAnswer::Success: break;
    }
    reply->Result = StrOrEmpty(login.Account).empty() ? ClientLoginResult::SuccessNew : ClientLoginResult::Success;
    const DateTime now = DateTime::UtcNow();
    // A fixture role was made a while ago: windows that count from the creation time see a real one.
    if (!account.Name.empty() && account.CreateRoleTime == DateTime()) account.CreateRoleTime = now.AddDays(-30);
    CountLogin(account, now);
    reply->Data = AccountRecord(account);
    reply->ServerTime = now;
    std::vector<Step> steps = {Step::Reply(reply)};
    for (auto& push : LoadPushes(account)) steps.push_back(std::move(push));
    // The login gifts' targets are what this login granted: handed over once, so the next login of
    // the day (or a reconnect) tells of none.
    account.LoginGiftTargets.clear();
    return steps;
}

std::shared_ptr<Structure::AccountData> AccountRecord(const LocalAccount& account) {
    auto data = std::make_shared<Structure::AccountData>();
    data->UniqueId = LocalAccountId();
    data->Account = account.Account;
    if (!account.Name.empty()) data->Name = account.Name;
    data->CreateRoleTime = account.CreateRoleTime;
    data->LoginTime = account.LoginTime;
    data->NextReNameTime = account.NextReNameTime;
    data->Level = account.Level;
    data->Exp = account.Exp;
    data->Message = account.Message;
    data->LoginDays = account.LoginDays;
    data->ContinuousLoginDays = account.ContinuousLoginDays;
    data->DesignationId = account.DesignationId;
    return data;
}

std::string LocalGameServer::ClientSettingsJson(const fs::path& dataFolder, bool snapshot) const {
    const nlohmann::ordered_json json = {
        {"VersionCode", m_Options.VersionCode},
        {"VersionName", "1.0.0"},
        {"ConnectionUrl", ConnectionUrl()},
        {"SettingSource", snapshot ? "SerializedPackageFileWithUrl" : "WebPathOfXmlFiles"},
        {"SettingUrl", snapshot ? SnapshotUrl() : XmlFolderUrl()},
        {"AssetBundleUrl", AssetBundleUrl()},
        {"DataFolder", dataFolder.string()},
    };
    return json.dump(2) + "\n";
}

}  // namespace Velmo::Testing
