// The base of a settings context: owns one table per declared property, finds and orders the
// tables once, loads them from XML file steps (the caller supplies each file's content) or from a
// binary snapshot, writes snapshots, and clears the tables.
//
// A derived context declares its tables in RegisterTables, one line per property:
//   void RegisterTables(TableRegistry& tables) override { tables.Add("String", String); ... }
// Registration order does not matter: tables load (and snapshots list them) by the row type's
// load priority, then by property name in byte-wise order.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Settings/LoadXmlFileStep.h"
#include "core/Settings/Sequence.h"
#include "core/Settings/SettingContextOptions.h"
#include "core/Settings/SettingTable.h"
#include "core/System/Stream.h"

namespace Velmo::Settings {

class SettingContext {
public:
    explicit SettingContext(SettingContextOptions options) : m_Options(std::move(options)) {}
    virtual ~SettingContext() = default;
    SettingContext(const SettingContext&) = delete;
    SettingContext& operator=(const SettingContext&) = delete;

    const SettingContextOptions& Options() const { return m_Options; }

    // The tables in load order; found on first use.
    const std::vector<SettingTable>& Tables();

    // One step per file, lazily; each table gets a new empty container when the walk reaches it.
    // Every walk starts again from the first table. No hook runs.
    Sequence<LoadXmlFileStep> LoadFromXmlFilesWithoutCallFinished();
    // The same steps; OnLoadFinished() runs once the walk reaches the end.
    Sequence<LoadXmlFileStep> LoadFromXmlFiles();
    // Walks all steps, calling onStep for each, then OnLoadFinished(). A failure stops the walk.
    void LoadFromXmlFiles(const std::function<void(const LoadXmlFileStep&)>& onStep);

    // A whole snapshot, through decompression as the options say; replaces every table, then
    // OnLoadFinished().
    void LoadFromSerializeStream(Stream& stream);
    // A snapshot of every table, through compression as the options say. Throws
    // InvalidOperationException "Data Not Load." when a table was never loaded.
    void SaveToSerializeStream(Stream& stream);
    // The raw snapshot layout: per table, one array of its row type.
    void LoadFromStream(Stream& stream);
    void SaveToStream(Stream& stream);

    // OnClear(), then empties every table in place.
    void Clear();

    // The context whose rows this thread is reading and checking (an XML file's loader, even on
    // another thread, or a snapshot load), so that a row's load check can file the row with the
    // context that loads it; none outside a load.
    static SettingContext* Loading();

protected:
    class TableRegistry {
    public:
        // The name is kept, not copied: a literal, or text that outlives the context.
        template <class C>
        void Add(const char* name, std::shared_ptr<C>& property) {
            m_Tables.emplace_back(name, SettingTableOf<C>::Describe(), &property);
        }

    private:
        friend class SettingContext;
        explicit TableRegistry(std::vector<SettingTable>& tables) : m_Tables(tables) {}
        std::vector<SettingTable>& m_Tables;
    };

    virtual void RegisterTables(TableRegistry& tables) = 0;
    // After a complete load: the place for cross-table work.
    virtual void OnLoadFinished() {}
    // At the start of Clear().
    virtual void OnClear() {}

private:
    SettingContextOptions m_Options;
    std::once_flag m_TablesOnce;
    std::vector<SettingTable> m_Tables;
};

}  // namespace Velmo::Settings
