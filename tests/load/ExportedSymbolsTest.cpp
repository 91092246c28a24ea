// What the built library exports: its public interface and nothing of its
// insides (descriptor classes, the shared machinery), read from the file's
// dynamic symbol table.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The demangled names of the defined dynamic symbols, as binutils' nm lists them.
std::vector<std::string> exportedSymbols() {
    std::string const command = std::string("nm -DC --defined-only --format=posix '") +
                                RUZIZUVE_LIBRARY_FILE + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::vector<std::string> names;
    if (!pipe) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string s(line);
        // "name type value size": the name may hold spaces, the rest do not.
        for (int field = 0; field < 3; ++field) {
            std::size_t const space = s.rfind(' ', s.find_last_not_of(" \n"));
            if (space == std::string::npos) break;
            s.erase(space);
        }
        names.push_back(s);
    }
    return names;
}

bool startsWith(std::string const& s, std::string const& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(ExportedSymbols, OnlyThePublicInterfaceLeavesTheLibrary) {
    std::vector<std::string> const symbols = exportedSymbols();
    ASSERT_GT(symbols.size(), 100u) << "nm listed nothing: is binutils installed?";

    for (std::string const& s : symbols) {
        std::string name = s;
        for (char const* prefix : {"typeinfo for ", "typeinfo name for ", "vtable for ", "VTT for "})
            if (startsWith(name, prefix)) name.erase(0, std::string(prefix).size());
        EXPECT_TRUE(startsWith(name, "RuzizuVE::")) << s;
        EXPECT_EQ(name.find("RuzizuVE::detail::"), std::string::npos) << s;
        EXPECT_EQ(name.find("::_Type"), std::string::npos) << s;
        EXPECT_EQ(name.find("__Type"), std::string::npos) << s;
        EXPECT_EQ(name.find("(anonymous namespace)"), std::string::npos) << s;
    }

    // A sample of each kind of public member.
    std::vector<std::string> const expected{
        "RuzizuVE::updateSessionStatus(",
        "RuzizuVE::vSFactory(",
        "RuzizuVE::SoapStatus::soapMsgDisplay(",
        "RuzizuVE::Cluster::isOlderThan(",
        "RuzizuVE::VS::clusterDelAll()",
        "RuzizuVE::NetworkScope::clusterIs(",
        "RuzizuVE::SessionStatus::sessionStateIs(",
        "RuzizuVE::VS::_fwkType()",
        "RuzizuVE::_fwkType_SessionState()",
        "RuzizuVE::stringValue(RuzizuVE::SessionState)",
        "RuzizuVE::SessionStateInstance(",
        "RuzizuVE::VS::NotifieeConst::notifierIs(",
        "typeinfo for RuzizuVE::VS::NotifieeConst",
        "typeinfo for RuzizuVE::Cluster",
        "vtable for RuzizuVE::VS",
        "RuzizuVE::SessionStatus::QorNboAttrLogSa::onSessionState()",
        "RuzizuVE::VsDataModel::QorNboAttrLogSa::handleAttrDeserialization(",
        "typeinfo for RuzizuVE::Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_",
        "RuzizuVE::WebServiceStatus::QorNboAttrLogSa::FlowOut::hasDirtyAttributes()",
        "RuzizuVE::ViConfig::QorNboAttrLogSa::handleAttrTransaction(",
        "RuzizuVE::ViConfig::QorNboAttrLogSa::qorHandlePasswordSerialize()",
        "typeinfo for RuzizuVE::ViConfig::QorNboAttrLogSa::FlowOut",
        // The generic interface classes, their adapters and the enumerations'
        // interfaces: a user's code casts to them and calls through them.
        "typeinfo for RuzizuVE::Cluster::GenericIf_",
        "vtable for RuzizuVE::VsDataModel::GenericIf_",
        "RuzizuVE::Cluster::GenericIf_::attributeOp(",
        "RuzizuVE::ViConfig::GenericIf_::obj()",
        "typeinfo for RuzizuVE::Cluster::GenericIf_::GenericIf_Adapter_",
        "RuzizuVE::VS::GenericIf_::GenericIf_Adapter_::qorReactorAdapter()",
        "typeinfo for RuzizuVE::SessionState_GenericIf_",
        "RuzizuVE::ControlPlaneMode_GenericIf_::valIs(",
    };
    for (std::string const& e : expected) {
        bool found = false;
        for (std::string const& s : symbols) found = found || startsWith(s, e);
        EXPECT_TRUE(found) << "not exported: " << e;
    }
}

}  // namespace
