#pragma once
// The moving road users a level line can place, each as a zone kind with its model:
//   {"zone": "waypoint_car", "road": R, "from": A, "to": B, "heading": H, "mph": 20}
//       waits at A until a car pulls up behind it, then drives its lane to B
//   {"zone": "emergency_vehicle", ...the same}: lights flashing; blocking it costs coins
//   {"zone": "rival_car", ...the same}: races the player in the lane beside theirs
//       from when the player pulls away; reaching a spot first wins
//   {"zone": "path_car", ...the same}: sets off once the player's car reaches its stretch
//   {"zone": "cyclist", "road": R, "from": A, "to": B, "heading": H, "mph": 10}
//   {"zone": "pedestrian_lane", "road": R, "from": A, "to": B, "heading": H}: walks the pavement
//   {"zone": "pedestrian_crossing", "road": R, "at": A, "heading": H}: crosses ahead of the car
//   {"zone": "pedestrian_smart", ...stretch}: walks the pavement while the car is near
//   {"zone": "pedestrian_push", ...stretch}: a walker with a body of its own
//   {"zone": "pedestrian_walker", ...stretch}: a walker that goes round its targets
namespace scenes::traffic {

// Adds the kinds to the table; before the level files are read.
void registerRoadUserKinds();

}  // namespace scenes::traffic
