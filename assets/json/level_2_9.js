[
  {"time": 5, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 5, "path": ["2_9_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 23, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 5, "path": ["2_9_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 33, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 1, "path": ["2_9_1", "2_9_2", "2_9_3", "2_9_4"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 6, "path": ["2_9_a", "2_9_b", "2_9_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 14, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 6, "path": ["2_9_1", "2_9_2", "2_9_3", "2_9_4"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 7, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 7, "path": ["2_9_1", "2_9_2", "2_9_3", "2_9_4"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 31, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 1, "path": ["2_9_1", "2_9_2", "2_9_3", "2_9_4"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 19, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 7, "path": ["2_9_a", "2_9_b", "2_9_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 8, "path": ["2_9_1", "2_9_2", "2_9_3", "2_9_4"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 23, "monsterType": 1, "monsterLevel": 21, "monsterGrade": 1, "count": 8, "path": ["2_9_1", "2_9_2", "2_9_3", "2_9_4"]}
]
