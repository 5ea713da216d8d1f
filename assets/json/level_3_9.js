[
  {"time": 5, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 5, "path": ["3_9_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 26, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 5, "path": ["3_9_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 36, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 1, "path": ["3_9_1", "3_9_2", "3_9_3", "3_9_4"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 6, "path": ["3_9_a", "3_9_b", "3_9_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 6, "path": ["3_9_1", "3_9_2", "3_9_3", "3_9_4"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 7, "path": ["3_9_1", "3_9_2", "3_9_3", "3_9_4"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 34, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 1, "path": ["3_9_1", "3_9_2", "3_9_3", "3_9_4"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 20, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 7, "path": ["3_9_a", "3_9_b", "3_9_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 8, "path": ["3_9_1", "3_9_2", "3_9_3", "3_9_4"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 26, "monsterType": 1, "monsterLevel": 33, "monsterGrade": 1, "count": 8, "path": ["3_9_1", "3_9_2", "3_9_3", "3_9_4"]}
]
