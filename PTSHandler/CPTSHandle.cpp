#include "PTSHandler/CPTSHandle.h"

#include "PTSHandler/CBasePTS.h"
#include "logging/LogPrint.h"
#include "sdk/EasSettings.h"

CPTSHandle::CPTSHandle() : nextHandle_(0) {}

CPTSHandle::~CPTSHandle() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  for (auto& item : servers_) delete item.second;
  servers_.clear();
}

bool CPTSHandle::AddPTS(uint32_t handle, CBasePTS* connection) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return servers_.emplace(handle, connection).second;
}

int CPTSHandle::DeletePTS(uint32_t serverId) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  for (auto it = servers_.begin(); it != servers_.end(); ++it) {
    if (it->second->serverId == serverId) {
      QZ_LOG(LOG_INFO, "PTS server %u (handle %u) removed", serverId, it->first);
      delete it->second;
      servers_.erase(it);
      break;
    }
  }
  return 0;
}

int32_t CPTSHandle::AddServer(const EAS_PtsServerRecord& record) {
  uint32_t handle = nextHandle_.fetch_add(1) + 1;
  // Built without the lock; the old connection goes and the new one comes
  // in one hold of it, so two adds of one server id never leave two.
  auto* connection = new CBasePTS(handle, record.serverId, record.ip, record.ipy, record.port);
  connection->picPort = record.picPort;
  connection->picPorty = record.picPorty;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    // The lock is re-entrant: both run inside this one hold.
    DeletePTS(record.serverId);
    if (!AddPTS(handle, connection)) {
      delete connection;
      return -1;
    }
    // Under the lock: another thread may replace the connection after it.
    QZ_LOG(LOG_INFO, "PTS server %u [%s, %s : %u] added as handle %u", record.serverId,
           connection->ip, connection->ipy, record.port, handle);
  }
  return static_cast<int32_t>(handle);
}

int CPTSHandle::OnTick(uint32_t) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  uint32_t interval = PtsReconnectInterval.load();
  for (auto& item : servers_) {
    CBasePTS* connection = item.second;
    int64_t now = NowSeconds();
    // A server never tried is tried now, whatever the interval.
    if (connection->lastConnectTry == 0 ||
        ReconnectIntervalPassed(now, connection->lastConnectTry, interval)) {
      connection->lastConnectTry = now;
      connection->Connect();
    }
  }
  return 1;
}

size_t CPTSHandle::ServerCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return servers_.size();
}
