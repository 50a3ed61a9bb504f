// The data store's fixed failure lines; the open failure is logged by VarnDBConnection.
#pragma once

namespace varn_db {

inline constexpr const char* kInsertFailed = "insert data failed!";
inline constexpr const char* kUpdateFailed = "update data failed!";
inline constexpr const char* kDeleteFailed = "delete data failed!";
inline constexpr const char* kForeignKeysFailed = "ENABLE FKEY failed!";
inline constexpr const char* kCreateTriggerFailed = "create trigger failed!";
inline constexpr const char* kDropTriggerFailed = "drop trigger failed!";

}  // namespace varn_db
