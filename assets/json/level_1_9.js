[
  {"time": 5, "timeInterval": 1.5, "monsterId": 4, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 5, "path": ["1_9_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 18, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 5, "path": ["1_9_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 30, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 1, "path": ["1_9_1", "1_9_2", "1_9_3", "1_9_4", "1_9_5", "1_9_6"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 6, "path": ["1_9_a", "1_9_b", "1_9_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 6, "path": ["1_9_1", "1_9_2", "1_9_3", "1_9_4", "1_9_5", "1_9_6"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 7, "path": ["1_9_1", "1_9_2", "1_9_3", "1_9_4", "1_9_5", "1_9_6"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 28, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 1, "path": ["1_9_1", "1_9_2", "1_9_3", "1_9_4", "1_9_5", "1_9_6"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 12, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 7, "path": ["1_9_a", "1_9_b", "1_9_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 4, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 8, "path": ["1_9_1", "1_9_2", "1_9_3", "1_9_4", "1_9_5", "1_9_6"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 18, "monsterType": 1, "monsterLevel": 9, "monsterGrade": 1, "count": 8, "path": ["1_9_1", "1_9_2", "1_9_3", "1_9_4", "1_9_5", "1_9_6"]}
]
