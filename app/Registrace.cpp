/*
 * Runs the registration functions one after another, the frame's before those of the subsystems
 * and the administration's last; it keeps no state and returns nothing to the caller.
 */
#include "app/Registrace.h"

#include "accounting/VstupyAccounting.h"
#include "admin/VstupyAdmin.h"
#include "frame/shell/RegistraceFrame.h"
#include "invoicing/VstupyInvoicing.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/VstupyOrders.h"
#include "reports/VstupyReports.h"
#include "sawmill/VstupySawmill.h"
#include "warehouse/VstupyWarehouse.h"

void RegistrujSubsystemy()
{
    RegistrujFrame();
    RegistrujMasterdata();
    RegistrujWarehouse();
    RegistrujOrders();
    RegistrujInvoicing();
    RegistrujSawmill();
    RegistrujReports();
    RegistrujAccounting();
    RegistrujAdmin();
}
