#include "RuzizuVE/attrlog/RuzizuVeTypes.h"

namespace RuzizuVE {

namespace detail {
template <>
inline constexpr bool qorCreatedFromLog<ViConfig> = false;
}  // namespace detail

RUZIZUVE_DEFINE_ATTRLOG_HOOKS(ViConfig)
template ::Qor::Ptr<::Qor::Entity> detail::qorNewEntityFromLog<ViConfig>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);

}  // namespace RuzizuVE
