[
  {"time": 5, "timeInterval": 1.5, "monsterId": 22, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 6, "path": ["2_12_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 6, "path": ["2_12_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 33, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 1, "path": ["2_12_1", "2_12_2", "2_12_3", "2_12_4", "2_12_5", "2_12_6"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 7, "path": ["2_12_a", "2_12_b", "2_12_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 3, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 7, "path": ["2_12_1", "2_12_2", "2_12_3", "2_12_4", "2_12_5", "2_12_6"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 14, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 8, "path": ["2_12_1", "2_12_2", "2_12_3", "2_12_4", "2_12_5", "2_12_6"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 31, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 1, "path": ["2_12_1", "2_12_2", "2_12_3", "2_12_4", "2_12_5", "2_12_6"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 19, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 8, "path": ["2_12_a", "2_12_b", "2_12_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 22, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 9, "path": ["2_12_1", "2_12_2", "2_12_3", "2_12_4", "2_12_5", "2_12_6"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 15, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 9, "path": ["2_12_1", "2_12_2", "2_12_3", "2_12_4", "2_12_5", "2_12_6"]},
  {"time": 93, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 10, "path": ["2_12_a", "2_12_b", "2_12_c"]},
  {"time": 104, "timeInterval": 1.5, "monsterId": 25, "monsterType": 1, "monsterLevel": 24, "monsterGrade": 1, "count": 1, "path": ["2_12_1"]}
]
