#include <Qor/AttrLogPeer.h>
#include <RuzizuVE/attrlog/VeredeVsTypes.h>

// Serves one accepted connection until the peer ends it: vs goes to the peer,
// the peer's entities come in (side.created()), changes travel both ways.
void serve(int fd, Qor::Ptr<RuzizuVE::VS> const& vs) {
    // The accepting end takes the second role, the connecting end the first.
    Qor::AttrLogSide side(Qor::String8("mirror"), Qor::NboAttrLog::PeerRole::second);
    side.onErrorIs(Qor::AttrLogSide::OnError::keepGoing);  // a bad record is counted, not thrown
    Qor::SocketLoop loop(side, fd);  // makes fd non-blocking, owns and closes it
    side.mount(vs);                  // announces vs; the flows send its whole state
    try {
        while (!loop.inputEnded() && !loop.broken()) loop.step(std::chrono::milliseconds(100));
    } catch (Qor::AttrLogRecordException const&) {
        // A frame length out of range: nothing after it can be framed.
    }
    // The side ends with its connection; for the next one, mount vs on a new
    // side, and the announcement and full-state flows bring that peer up to date.
}
