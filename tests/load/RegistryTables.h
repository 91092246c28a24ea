/*
 * Builds one constant list of modules on first use and hands out a reference to it, so a reader
 * goes from modules() to a module and from there to its types or its cache rows. The two lists of
 * a module are tied by name alone: a row's type is the shortName of an entry in the same module,
 * and the rows stand grouped by type in the order of the types. Enumerations have no rows. Nothing
 * here checks these ties, so a type that is renamed, moved or removed has to be changed in both
 * lists by hand.
 */
#pragma once
// The library's modules as the type registry must see them after load: each
// module's types in declaration order with their base types, and the rows of
// its attribute-descriptor cache.  Written out by hand, so that the tests hold
// the library to these rows rather than to its own tables.  Plain text only:
// the load tests use it without linking the library.

#include <string>
#include <vector>

namespace registrytables {

// Both strings point to literals, so entries copy cheaply and stay valid for the whole run. The
// table fills them by position: exchanging the two fields would still compile and would silently
// swap type and base.
struct TypeEntry {
    // Unqualified and non-null in each entry, which qualified() relies on when it appends it to a
    // string.
    char const* shortName;
    // The base type's short name ("Entity" for Qor::Entity); null for an
    // enumeration, which has none.
    char const* base;

    // True for a type at any depth below Entity: SoapStatus counts although its base is
    // WebServiceStatus. SoapResult has a null base and does not.
    bool isEntity() const { return base != nullptr; }
    // The first operand is made a std::string because two character pointers cannot be added.
    // Cluster gives RuzizuVE::Cluster. This does not fit the base name as well, since Entity
    // belongs to Qor.
    std::string qualified() const { return std::string("RuzizuVE::") + shortName; }
};

// An inherited attribute is not repeated for a derived type: displayName stands under VsDataModel
// and not under Cluster. The two rows starting with qor are the exception and appear for each
// entity type, while isNondestructing appears just where the base is Entity itself.
struct CacheRow {
    char const* type;
    char const* attribute;
};

struct Module {
    char const* name;
    // A base precedes the types derived from it, as VsDataModel precedes Cluster, so a
    // front-to-back reader has met it already. Entity itself has no entry.
    std::vector<TypeEntry> types;
    std::vector<CacheRow> cache;
};

inline std::vector<Module> const& modules() {
    // A local static is built at the first call, once even if threads race for it, so the table is
    // ready for code that runs during static initialization too. Because the function is inline,
    // all source files share this one object.
    static std::vector<Module> const all{
        {"VeredeCommonTypes",
         {{"WebServiceStatus", "Entity"},
          {"SoapResult", nullptr},
          {"SoapMsgType", nullptr},
          {"SoapStatus", "WebServiceStatus"},
          {"RestStatus", "WebServiceStatus"},
          {"SessionState", nullptr},
          {"SessionStatus", "Entity"},
          {"FTStatus", nullptr},
          {"VmType", nullptr}},
         {{"WebServiceStatus", "isNondestructing"},
          {"WebServiceStatus", "qorNboAttrLogSaForMsgChannel"},
          {"WebServiceStatus", "qorHasAttrLogInterface"},
          {"WebServiceStatus", "lastStateChange"},
          {"WebServiceStatus", "lastMsgSent"},
          {"WebServiceStatus", "timeOfLastMsg"},
          {"WebServiceStatus", "responseTimeForLastMsg"},
          {"WebServiceStatus", "lastSuccessfulMsg"},
          {"WebServiceStatus", "numSuccessfulMsg"},
          {"WebServiceStatus", "lastFailedMsg"},
          {"WebServiceStatus", "numFailedMsg"},
          {"WebServiceStatus", "lastSuccessfulMsgTime"},
          {"WebServiceStatus", "lastFailedMsgTime"},
          {"WebServiceStatus", "lastErrorCode"},
          {"SoapStatus", "qorNboAttrLogSaForMsgChannel"},
          {"SoapStatus", "qorHasAttrLogInterface"},
          {"SoapStatus", "soapMsgDisplay"},
          {"RestStatus", "qorNboAttrLogSaForMsgChannel"},
          {"RestStatus", "qorHasAttrLogInterface"},
          {"SessionStatus", "isNondestructing"},
          {"SessionStatus", "qorNboAttrLogSaForMsgChannel"},
          {"SessionStatus", "qorHasAttrLogInterface"},
          {"SessionStatus", "sessionState"},
          {"SessionStatus", "lastStateChangeTime"}}},
        {"VeredeVsTypes",
         {{"VsDataType", nullptr},
          {"ControlPlaneMode", nullptr},
          {"VsDataModel", "Entity"},
          {"Cluster", "VsDataModel"},
          {"MulticastAddrRange", "VsDataModel"},
          {"NetworkScope", "VsDataModel"},
          {"VniRange", "VsDataModel"},
          {"VxlanSegment", "VsDataModel"},
          {"VsConfig", "Entity"},
          {"VS", "Entity"}},
         {{"VsDataModel", "isNondestructing"},
          {"VsDataModel", "qorNboAttrLogSaForMsgChannel"},
          {"VsDataModel", "qorHasAttrLogInterface"},
          {"VsDataModel", "type"},
          {"VsDataModel", "displayName"},
          {"VsDataModel", "desc"},
          {"VsDataModel", "revision"},
          {"Cluster", "qorNboAttrLogSaForMsgChannel"},
          {"Cluster", "qorHasAttrLogInterface"},
          {"Cluster", "dvs"},
          {"Cluster", "datacenter"},
          {"Cluster", "isOlderThan"},
          {"Cluster", "fwkKey"},
          {"MulticastAddrRange", "qorNboAttrLogSaForMsgChannel"},
          {"MulticastAddrRange", "qorHasAttrLogInterface"},
          {"MulticastAddrRange", "begin"},
          {"MulticastAddrRange", "end"},
          {"MulticastAddrRange", "isOlderThan"},
          {"MulticastAddrRange", "fwkKey"},
          {"NetworkScope", "qorNboAttrLogSaForMsgChannel"},
          {"NetworkScope", "qorHasAttrLogInterface"},
          {"NetworkScope", "dataCenter"},
          {"NetworkScope", "cluster"},
          {"NetworkScope", "isOlderThan"},
          {"NetworkScope", "fwkKey"},
          {"VniRange", "qorNboAttrLogSaForMsgChannel"},
          {"VniRange", "qorHasAttrLogInterface"},
          {"VniRange", "begin"},
          {"VniRange", "end"},
          {"VniRange", "isOlderThan"},
          {"VniRange", "fwkKey"},
          {"VxlanSegment", "qorNboAttrLogSaForMsgChannel"},
          {"VxlanSegment", "qorHasAttrLogInterface"},
          {"VxlanSegment", "vni"},
          {"VxlanSegment", "controlPlaneMode"},
          {"VxlanSegment", "multicastIpAddr"},
          {"VxlanSegment", "networkScope"},
          {"VxlanSegment", "dvsPortGroup"},
          {"VxlanSegment", "isOlderThan"},
          {"VxlanSegment", "fwkKey"},
          {"VsConfig", "isNondestructing"},
          {"VsConfig", "qorNboAttrLogSaForMsgChannel"},
          {"VsConfig", "qorHasAttrLogInterface"},
          {"VsConfig", "url"},
          {"VsConfig", "username"},
          {"VsConfig", "password"},
          {"VS", "isNondestructing"},
          {"VS", "qorNboAttrLogSaForMsgChannel"},
          {"VS", "qorHasAttrLogInterface"},
          {"VS", "cluster"},
          {"VS", "multicastAddrRange"},
          {"VS", "networkScope"},
          {"VS", "vniRange"},
          {"VS", "vxlanSegment"}}},
        {"RuzizuVeTypes",
         {{"ViConfig", "Entity"}},
         {{"ViConfig", "isNondestructing"},
          {"ViConfig", "qorNboAttrLogSaForMsgChannel"},
          {"ViConfig", "qorHasAttrLogInterface"},
          {"ViConfig", "url"},
          {"ViConfig", "username"},
          {"ViConfig", "password"},
          {"ViConfig", "autoVlan"},
          {"ViConfig", "allowedVlans"}}},
    };
    return all;
}

}  // namespace registrytables
