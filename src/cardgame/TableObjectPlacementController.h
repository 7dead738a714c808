#pragma once

// The component that animates played objects onto the table and keeps the
// draw pile; it comes with the table's views. Declared here because the
// view director hands it out.
class TableObjectPlacementController;
