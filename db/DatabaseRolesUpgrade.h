#pragma once

class QSqlDatabase;

// The move of a PostgreSQL database from the earlier, server-wide group
// roles (velor_user, velor_admin, velor_security, velor_backup, shared by
// every database of the server) to group roles of its own: the roles and
// login functions are made (ZalozSkupinoveRole), each user of the database
// (a login with a row in the user table) gets this database's roles for
// the server-wide ones he had, and the server-wide roles lose their rights
// here; they stay for the databases not yet moved. Runs inside the caller's
// transaction (the structure upgrade's), as a login that can create roles
// and owns the database's tables. Nothing to do on SQLite.
void moveToDatabaseRoles(const QSqlDatabase &conn);
